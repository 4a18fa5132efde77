<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>Pilot</name>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="41"/>
        <source>przycisk 1</source>
        <translation>button 1</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="43"/>
        <source>przycisk 2</source>
        <translation>button 2</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="45"/>
        <source>przycisk 3</source>
        <translation>button 3</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="47"/>
        <source>przycisk 4</source>
        <translation>button 4</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="49"/>
        <source>słaba bateria</source>
        <translation>low battery</translation>
    </message>
</context>
<context>
    <name>Stan pracy</name>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="54"/>
        <source>stan alarmu</source>
        <translation>alarm state</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="56"/>
        <source>antynapad</source>
        <translation>anti-hijack</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="58"/>
        <source>przeciwkradzież</source>
        <translation>anti-theft</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="60"/>
        <source>czujnik dodatkowy</source>
        <translation>auxiliary sensor</translation>
    </message>
</context>
<context>
    <name>Wejścia</name>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="27"/>
        <source>krańcówka 1</source>
        <translation>door switch 1</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="28"/>
        <source>krańcówka 2</source>
        <translation>door switch 2</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="29"/>
        <source>czujnik dodatkowy</source>
        <translation>auxiliary sensor</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="30"/>
        <source>stacyjka</source>
        <translation>ignition</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="31"/>
        <source>przycisk</source>
        <translation>button</translation>
    </message>
</context>
<context>
    <name>Wyjścia</name>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="32"/>
        <source>zamknij</source>
        <translation>lock</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="33"/>
        <source>otwórz</source>
        <translation>unlock</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="34"/>
        <source>bagażnik</source>
        <translation>boot</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="35"/>
        <source>syrena</source>
        <translation>siren</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="36"/>
        <source>kierunkowskazy</source>
        <translation>indicators</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="37"/>
        <source>masa po uzbrojeniu</source>
        <translation>ground when armed</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="38"/>
        <source>dioda led</source>
        <translation>LED</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="39"/>
        <source>przekaźnik blokady</source>
        <translation>immobiliser relay</translation>
    </message>
</context>
<context>
    <name>Zwarcia i przerwy</name>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="51"/>
        <source>wyjście syreny</source>
        <translation>siren output</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="52"/>
        <source>wyjście kierunkowskazów</source>
        <translation>indicator output</translation>
    </message>
</context>
<context>
    <name>velmora::MonitorSignals</name>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="14"/>
        <source>Wejścia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="15"/>
        <source>Wyjścia</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="16"/>
        <source>Pilot</source>
        <translation>Remote</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="17"/>
        <source>Zwarcia i przerwy</source>
        <translation>Shorts and open circuits</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="18"/>
        <source>Stan pracy</source>
        <translation>Operating state</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="29"/>
        <source>krańcówka 1</source>
        <translation>door switch 1</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="30"/>
        <source>krańcówka 2</source>
        <translation>door switch 2</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="31"/>
        <source>czujnik dodatkowy</source>
        <translation>auxiliary sensor</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="32"/>
        <source>stacyjka</source>
        <translation>ignition</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="33"/>
        <source>przycisk</source>
        <translation>button</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="37"/>
        <source>zamknij</source>
        <translation>lock</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="38"/>
        <source>otwórz</source>
        <translation>unlock</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="39"/>
        <source>bagażnik</source>
        <translation>boot</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="40"/>
        <source>syrena</source>
        <translation>siren</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="41"/>
        <source>kierunkowskazy</source>
        <translation>indicators</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="42"/>
        <source>masa po uzbrojeniu</source>
        <translation>ground when armed</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="43"/>
        <source>dioda led</source>
        <translation>LED</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="40"/>
        <location filename="../src/monitor/status_report.cpp" line="272"/>
        <source>Przekaźnik blokady</source>
        <translation>Immobiliser relay</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="47"/>
        <source>przycisk 1</source>
        <translation>button 1</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="48"/>
        <source>przycisk 2</source>
        <translation>button 2</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="49"/>
        <source>przycisk 3</source>
        <translation>button 3</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="50"/>
        <source>przycisk 4</source>
        <translation>button 4</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="51"/>
        <source>słaba bateria</source>
        <translation>low battery</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="55"/>
        <location filename="../src/monitor/status_report.cpp" line="265"/>
        <source>Stan alarmu</source>
        <translation>Alarm state</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="57"/>
        <location filename="../src/monitor/status_report.cpp" line="267"/>
        <source>Antynapad</source>
        <translation>Anti-hijack</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="59"/>
        <source>Przeciwkradzież</source>
        <translation>Anti-theft</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitor_signals.cpp" line="61"/>
        <location filename="../src/monitor/status_report.cpp" line="193"/>
        <location filename="../src/monitor/status_report.cpp" line="217"/>
        <location filename="../src/monitor/status_report.cpp" line="274"/>
        <source>Czujnik dodatkowy</source>
        <translation>Auxiliary sensor</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="55"/>
        <source>na wyjściu syreny</source>
        <translation>on the siren output</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="57"/>
        <source>zwarcie lub przerwa na wyjściu kierunkowskazów</source>
        <translation>short or open circuit on the indicator output</translation>
    </message>
    <message>
        <location filename="../src/monitor/status_report.cpp" line="104"/>
        <source>Przekaźnik blokady - włączony</source>
        <translation>Immobiliser relay - on</translation>
    </message>
    <message>
        <location filename="../src/monitor/status_report.cpp" line="105"/>
        <source>Przekaźnik blokady - wyłączony</source>
        <translation>Immobiliser relay - off</translation>
    </message>
    <message>
        <location filename="../src/monitor/status_report.cpp" line="134"/>
        <source>Przeciwkradzież - nie zaprogramowana</source>
        <translation>Anti-theft - not programmed</translation>
    </message>
    <message>
        <location filename="../src/monitor/status_report.cpp" line="142"/>
        <source>Przeciwkradzież - aktywna</source>
        <translation>Anti-theft - active</translation>
    </message>
    <message>
        <location filename="../src/monitor/status_report.cpp" line="145"/>
        <source>Przeciwkradzież - zautoryzowana</source>
        <translation>Anti-theft - authorised</translation>
    </message>
    <message>
        <location filename="../src/monitor/status_report.cpp" line="158"/>
        <source>Antynapad - nie zaprogramowany</source>
        <translation>Anti-hijack - not programmed</translation>
    </message>
    <message>
        <location filename="../src/monitor/status_report.cpp" line="166"/>
        <source>Antynapad - alarm</source>
        <translation>Anti-hijack - alarm</translation>
    </message>
    <message>
        <location filename="../src/monitor/status_report.cpp" line="171"/>
        <source>Antynapad - wyzwolony</source>
        <translation>Anti-hijack - triggered</translation>
    </message>
    <message>
        <location filename="../src/monitor/status_report.cpp" line="174"/>
        <source>Antynapad - zautoryzowany</source>
        <translation>Anti-hijack - authorised</translation>
    </message>
    <message>
        <location filename="../src/monitor/status_report.cpp" line="190"/>
        <source>Stan alarmu - serwis</source>
        <translation>Alarm state - service</translation>
    </message>
    <message>
        <location filename="../src/monitor/status_report.cpp" line="199"/>
        <source>Stan alarmu - uzbrojony</source>
        <translation>Alarm state - armed</translation>
    </message>
    <message>
        <location filename="../src/monitor/status_report.cpp" line="207"/>
        <source>Czujnik dodatkowy pominięty</source>
        <translation>Auxiliary sensor bypassed</translation>
    </message>
    <message>
        <location filename="../src/monitor/status_report.cpp" line="208"/>
        <source>Czujnik dodatkowy aktywny</source>
        <translation>Auxiliary sensor active</translation>
    </message>
    <message>
        <location filename="../src/monitor/status_report.cpp" line="214"/>
        <source>Stan alarmu - programowanie ręczne</source>
        <translation>Alarm state - manual programming</translation>
    </message>
    <message>
        <location filename="../src/monitor/status_report.cpp" line="215"/>
        <source>Stan alarmu - rozbrojony</source>
        <translation>Alarm state - disarmed</translation>
    </message>
    <message>
        <location filename="../src/monitor/status_report.cpp" line="270"/>
        <source>Antykradzież</source>
        <translation>Anti-theft</translation>
    </message>
</context>
<context>
    <name>velmora::MonitoringPage</name>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="120"/>
        <source>Wejścia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="122"/>
        <source>Wyjścia</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="124"/>
        <source>Pilot</source>
        <translation>Remote</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="126"/>
        <source>Wykrywanie zwarć i przerw</source>
        <translation>Short and open-circuit detection</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitoring_page.cpp" line="144"/>
        <source>Stan pracy</source>
        <translation>Operating state</translation>
    </message>
</context>
<context>
    <name>velmora::SilenceNotice</name>
    <message>
        <location filename="../src/monitor/silence_notice.cpp" line="12"/>
        <source>Centrala nie przysyła stanu - lampki pokazują ostatni odebrany stan</source>
        <translation>The unit is not sending its state - the lamps show the last state received</translation>
    </message>
</context>
<context>
    <name>velmora::TimelineChart</name>
    <message>
        <location filename="../src/monitor/timeline_chart.cpp" line="187"/>
        <source>%1: nieznany (brak raportów z centralki)</source>
        <extracomment>%1 is a signal&apos;s name; its state is unknown while the unit sends no reports.</extracomment>
        <translation>%1: unknown (no reports from the unit)</translation>
    </message>
</context>
<context>
    <name>velmora::TimelineView</name>
    <message>
        <location filename="../src/monitor/timeline_view.cpp" line="35"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location filename="../src/monitor/timeline_view.cpp" line="37"/>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location filename="../src/monitor/timeline_view.cpp" line="38"/>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <location filename="../src/monitor/timeline_view.cpp" line="55"/>
        <location filename="../src/monitor/timeline_view.cpp" line="80"/>
        <source>&amp;Wstrzymaj</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <location filename="../src/monitor/timeline_view.cpp" line="58"/>
        <source>Wstrzymanie zapisu zmian; lampki nadal pokazują stan centralki</source>
        <translation>Stops recording changes; the lamps still show the state of the unit</translation>
    </message>
    <message>
        <location filename="../src/monitor/timeline_view.cpp" line="59"/>
        <source>Wy&amp;czyść</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <location filename="../src/monitor/timeline_view.cpp" line="61"/>
        <source>Usunięcie zapisanych zmian</source>
        <translation>Deletes the recorded changes</translation>
    </message>
    <message>
        <location filename="../src/monitor/timeline_view.cpp" line="62"/>
        <source>&amp;Eksport CSV...</source>
        <translation>&amp;Export CSV...</translation>
    </message>
    <message>
        <location filename="../src/monitor/timeline_view.cpp" line="64"/>
        <source>Zapis zmian do pliku CSV</source>
        <translation>Saves the changes to a CSV file</translation>
    </message>
    <message>
        <location filename="../src/monitor/timeline_view.cpp" line="65"/>
        <source>&amp;Teraz</source>
        <translation>&amp;Now</translation>
    </message>
    <message>
        <location filename="../src/monitor/timeline_view.cpp" line="67"/>
        <source>Powrót do bieżącej chwili</source>
        <translation>Back to the present moment</translation>
    </message>
    <message>
        <location filename="../src/monitor/timeline_view.cpp" line="70"/>
        <source>Przebiegi</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <location filename="../src/monitor/timeline_view.cpp" line="80"/>
        <source>&amp;Wznów</source>
        <translation>&amp;Resume</translation>
    </message>
    <message>
        <location filename="../src/monitor/timeline_view.cpp" line="147"/>
        <source>widok: %1, zmian w pamięci: %2 z %3 (zapis wstrzymany)</source>
        <extracomment>The timeline&apos;s summary: the span shown, the changes kept and how many can be kept.</extracomment>
        <translation>view: %1, changes in memory: %2 of %3 (recording paused)</translation>
    </message>
    <message>
        <location filename="../src/monitor/timeline_view.cpp" line="148"/>
        <source>widok: %1, zmian w pamięci: %2 z %3 (brak raportów z centralki)</source>
        <translation>view: %1, changes in memory: %2 of %3 (no reports from the unit)</translation>
    </message>
    <message>
        <location filename="../src/monitor/timeline_view.cpp" line="149"/>
        <source>widok: %1, zmian w pamięci: %2 z %3</source>
        <translation>view: %1, changes in memory: %2 of %3</translation>
    </message>
    <message>
        <location filename="../src/monitor/timeline_view.cpp" line="168"/>
        <source>Eksport przebiegów do pliku CSV</source>
        <translation>Export the timeline to a CSV file</translation>
    </message>
    <message>
        <location filename="../src/monitor/timeline_view.cpp" line="170"/>
        <source>Pliki CSV|*.csv|Wszystkie pliki|*.*</source>
        <extracomment>The file dialog&apos;s filters: a description, &quot;|&quot;, its pattern, &quot;|&quot;, the next pair.</extracomment>
        <translation>CSV files|*.csv|All files|*.*</translation>
    </message>
    <message>
        <location filename="../src/monitor/timeline_view.cpp" line="184"/>
        <source>Nie można zapisać pliku %1.
%2</source>
        <translation>Cannot save the file %1.
%2</translation>
    </message>
</context>
</TS>
