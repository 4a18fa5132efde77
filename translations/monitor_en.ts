<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>Pilot</name>
    <message>
        <source>przycisk 1</source>
        <translation>button 1</translation>
    </message>
    <message>
        <source>przycisk 2</source>
        <translation>button 2</translation>
    </message>
    <message>
        <source>przycisk 3</source>
        <translation>button 3</translation>
    </message>
    <message>
        <source>przycisk 4</source>
        <translation>button 4</translation>
    </message>
    <message>
        <source>słaba bateria</source>
        <translation>low battery</translation>
    </message>
</context>
<context>
    <name>Stan pracy</name>
    <message>
        <source>stan alarmu</source>
        <translation>alarm state</translation>
    </message>
    <message>
        <source>antynapad</source>
        <translation>anti-hijack</translation>
    </message>
    <message>
        <source>przeciwkradzież</source>
        <translation>anti-theft</translation>
    </message>
    <message>
        <source>czujnik dodatkowy</source>
        <translation>auxiliary sensor</translation>
    </message>
</context>
<context>
    <name>Wejścia</name>
    <message>
        <source>krańcówka 1</source>
        <translation>door switch 1</translation>
    </message>
    <message>
        <source>krańcówka 2</source>
        <translation>door switch 2</translation>
    </message>
    <message>
        <source>czujnik dodatkowy</source>
        <translation>auxiliary sensor</translation>
    </message>
    <message>
        <source>stacyjka</source>
        <translation>ignition</translation>
    </message>
    <message>
        <source>przycisk</source>
        <translation>button</translation>
    </message>
</context>
<context>
    <name>Wyjścia</name>
    <message>
        <source>zamknij</source>
        <translation>lock</translation>
    </message>
    <message>
        <source>otwórz</source>
        <translation>unlock</translation>
    </message>
    <message>
        <source>bagażnik</source>
        <translation>boot</translation>
    </message>
    <message>
        <source>syrena</source>
        <translation>siren</translation>
    </message>
    <message>
        <source>kierunkowskazy</source>
        <translation>indicators</translation>
    </message>
    <message>
        <source>masa po uzbrojeniu</source>
        <translation>ground when armed</translation>
    </message>
    <message>
        <source>dioda led</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>przekaźnik blokady</source>
        <translation>immobiliser relay</translation>
    </message>
</context>
<context>
    <name>Zwarcia i przerwy</name>
    <message>
        <source>wyjście syreny</source>
        <translation>siren output</translation>
    </message>
    <message>
        <source>wyjście kierunkowskazów</source>
        <translation>indicator output</translation>
    </message>
</context>
<context>
    <name>velmora::MonitorSignals</name>
    <message>
        <source>Wejścia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Wyjścia</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Remote</translation>
    </message>
    <message>
        <source>Zwarcia i przerwy</source>
        <translation>Shorts and open circuits</translation>
    </message>
    <message>
        <source>Stan pracy</source>
        <translation>Operating state</translation>
    </message>
    <message>
        <source>krańcówka 1</source>
        <translation>door switch 1</translation>
    </message>
    <message>
        <source>krańcówka 2</source>
        <translation>door switch 2</translation>
    </message>
    <message>
        <source>czujnik dodatkowy</source>
        <translation>auxiliary sensor</translation>
    </message>
    <message>
        <source>stacyjka</source>
        <translation>ignition</translation>
    </message>
    <message>
        <source>przycisk</source>
        <translation>button</translation>
    </message>
    <message>
        <source>zamknij</source>
        <translation>lock</translation>
    </message>
    <message>
        <source>otwórz</source>
        <translation>unlock</translation>
    </message>
    <message>
        <source>bagażnik</source>
        <translation>boot</translation>
    </message>
    <message>
        <source>syrena</source>
        <translation>siren</translation>
    </message>
    <message>
        <source>kierunkowskazy</source>
        <translation>indicators</translation>
    </message>
    <message>
        <source>masa po uzbrojeniu</source>
        <translation>ground when armed</translation>
    </message>
    <message>
        <source>dioda led</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Przekaźnik blokady</source>
        <translation>Immobiliser relay</translation>
    </message>
    <message>
        <source>przycisk 1</source>
        <translation>button 1</translation>
    </message>
    <message>
        <source>przycisk 2</source>
        <translation>button 2</translation>
    </message>
    <message>
        <source>przycisk 3</source>
        <translation>button 3</translation>
    </message>
    <message>
        <source>przycisk 4</source>
        <translation>button 4</translation>
    </message>
    <message>
        <source>słaba bateria</source>
        <translation>low battery</translation>
    </message>
    <message>
        <source>Stan alarmu</source>
        <translation>Alarm state</translation>
    </message>
    <message>
        <source>Antynapad</source>
        <translation>Anti-hijack</translation>
    </message>
    <message>
        <source>Przeciwkradzież</source>
        <translation>Anti-theft</translation>
    </message>
    <message>
        <source>Czujnik dodatkowy</source>
        <translation>Auxiliary sensor</translation>
    </message>
    <message>
        <source>na wyjściu syreny</source>
        <translation>on the siren output</translation>
    </message>
    <message>
        <source>zwarcie lub przerwa na wyjściu kierunkowskazów</source>
        <translation>short or open circuit on the indicator output</translation>
    </message>
    <message>
        <source>Przekaźnik blokady - włączony</source>
        <translation>Immobiliser relay - on</translation>
    </message>
    <message>
        <source>Przekaźnik blokady - wyłączony</source>
        <translation>Immobiliser relay - off</translation>
    </message>
    <message>
        <source>Przeciwkradzież - nie zaprogramowana</source>
        <translation>Anti-theft - not programmed</translation>
    </message>
    <message>
        <source>Przeciwkradzież - aktywna</source>
        <translation>Anti-theft - active</translation>
    </message>
    <message>
        <source>Przeciwkradzież - zautoryzowana</source>
        <translation>Anti-theft - authorised</translation>
    </message>
    <message>
        <source>Antynapad - nie zaprogramowany</source>
        <translation>Anti-hijack - not programmed</translation>
    </message>
    <message>
        <source>Antynapad - alarm</source>
        <translation>Anti-hijack - alarm</translation>
    </message>
    <message>
        <source>Antynapad - wyzwolony</source>
        <translation>Anti-hijack - triggered</translation>
    </message>
    <message>
        <source>Antynapad - zautoryzowany</source>
        <translation>Anti-hijack - authorised</translation>
    </message>
    <message>
        <source>Stan alarmu - serwis</source>
        <translation>Alarm state - service</translation>
    </message>
    <message>
        <source>Stan alarmu - uzbrojony</source>
        <translation>Alarm state - armed</translation>
    </message>
    <message>
        <source>Czujnik dodatkowy pominięty</source>
        <translation>Auxiliary sensor bypassed</translation>
    </message>
    <message>
        <source>Czujnik dodatkowy aktywny</source>
        <translation>Auxiliary sensor active</translation>
    </message>
    <message>
        <source>Stan alarmu - programowanie ręczne</source>
        <translation>Alarm state - manual programming</translation>
    </message>
    <message>
        <source>Stan alarmu - rozbrojony</source>
        <translation>Alarm state - disarmed</translation>
    </message>
    <message>
        <source>Antykradzież</source>
        <translation>Anti-theft</translation>
    </message>
</context>
<context>
    <name>velmora::MonitoringPage</name>
    <message>
        <source>Wejścia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Wyjścia</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Remote</translation>
    </message>
    <message>
        <source>Wykrywanie zwarć i przerw</source>
        <translation>Short and open-circuit detection</translation>
    </message>
    <message>
        <source>Stan pracy</source>
        <translation>Operating state</translation>
    </message>
</context>
<context>
    <name>velmora::SilenceNotice</name>
    <message>
        <source>Centrala nie przysyła stanu - lampki pokazują ostatni odebrany stan</source>
        <translation>No state from the unit - the lamps show the last one received</translation>
    </message>
</context>
<context>
    <name>velmora::TimelineChart</name>
    <message>
        <source>%1: nieznany (brak raportów z centralki)</source>
        <extracomment>%1 is a signal&apos;s name; its state is unknown while the unit sends no reports.</extracomment>
        <translation>%1: unknown (no reports from the unit)</translation>
    </message>
</context>
<context>
    <name>velmora::TimelineView</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>&amp;Wstrzymaj</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Wstrzymanie zapisu zmian; lampki nadal pokazują stan centralki</source>
        <translation>Stops recording changes; the lamps still show the state of the unit</translation>
    </message>
    <message>
        <source>Wy&amp;czyść</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>Usunięcie zapisanych zmian</source>
        <translation>Deletes the recorded changes</translation>
    </message>
    <message>
        <source>&amp;Eksport CSV...</source>
        <translation>&amp;Export CSV...</translation>
    </message>
    <message>
        <source>Zapis zmian do pliku CSV</source>
        <translation>Saves the changes to a CSV file</translation>
    </message>
    <message>
        <source>&amp;Teraz</source>
        <translation>&amp;Now</translation>
    </message>
    <message>
        <source>Powrót do bieżącej chwili</source>
        <translation>Back to the present moment</translation>
    </message>
    <message>
        <source>Przebiegi</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>&amp;Wznów</source>
        <translation>&amp;Resume</translation>
    </message>
    <message>
        <source>widok: %1, zmian w pamięci: %2 z %3 (zapis wstrzymany)</source>
        <extracomment>The timeline&apos;s summary: the span shown, the changes kept and how many can be kept.</extracomment>
        <translation>view: %1, changes in memory: %2 of %3 (recording paused)</translation>
    </message>
    <message>
        <source>widok: %1, zmian w pamięci: %2 z %3 (brak raportów z centralki)</source>
        <translation>view: %1, changes in memory: %2 of %3 (no reports from the unit)</translation>
    </message>
    <message>
        <source>widok: %1, zmian w pamięci: %2 z %3</source>
        <translation>view: %1, changes in memory: %2 of %3</translation>
    </message>
    <message>
        <source>Eksport przebiegów do pliku CSV</source>
        <translation>Export the timeline to a CSV file</translation>
    </message>
    <message>
        <source>Pliki CSV|*.csv|Wszystkie pliki|*.*</source>
        <extracomment>The file dialog&apos;s filters: a description, &quot;|&quot;, its pattern, &quot;|&quot;, the next pair.</extracomment>
        <translation>CSV files|*.csv|All files|*.*</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1.
%2</source>
        <translation>Cannot save the file %1.
%2</translation>
    </message>
</context>
</TS>
