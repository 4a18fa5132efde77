<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::emulator::TransmitterBox</name>
    <message>
        <location filename="../src/emulator/panel/transmitter_box.cpp" line="25"/>
        <source>Piloty i tokeny</source>
        <translation>Remotes and tokens</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/transmitter_box.cpp" line="32"/>
        <source>Nowy pilot</source>
        <translation>New remote</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/transmitter_box.cpp" line="34"/>
        <source>Nowy token</source>
        <translation>New token</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/transmitter_box.cpp" line="36"/>
        <source>słaba bateria</source>
        <translation>low battery</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/transmitter_box.cpp" line="44"/>
        <source>Naciśnięcie przycisku %1 wybranego nadajnika</source>
        <translation>Presses button %1 of the selected transmitter</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/transmitter_box.cpp" line="112"/>
        <source>Token nr %1 z %2.%3.%4, licznik %5 - %6</source>
        <extracomment>A transmitter of the list: its number, its date of make (day.month.year), its counter and whether the unit knows it (%6: &quot;zaprogramowany&quot; or &quot;nowy&quot;).</extracomment>
        <translation>Token no. %1 of %2.%3.%4, counter %5 - %6</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/transmitter_box.cpp" line="113"/>
        <source>Pilot nr %1 z %2.%3.%4, licznik %5 - %6</source>
        <translation>Remote no. %1 of %2.%3.%4, counter %5 - %6</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/transmitter_box.cpp" line="119"/>
        <source>zaprogramowany</source>
        <translation>programmed</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/transmitter_box.cpp" line="119"/>
        <source>nowy</source>
        <translation>new</translation>
    </message>
</context>
<context>
    <name>velmora::emulator::UnitPanel</name>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="32"/>
        <source>Stan centrali|*.json|Wszystkie pliki|*.*</source>
        <extracomment>The file dialog&apos;s filters: a description, &quot;|&quot;, its pattern, &quot;|&quot;, the next pair.</extracomment>
        <translation>Unit state|*.json|All files|*.*</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="42"/>
        <source>zamknij</source>
        <translation>lock</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="44"/>
        <source>otwórz</source>
        <translation>unlock</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="46"/>
        <source>bagażnik</source>
        <translation>boot</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="48"/>
        <source>syrena</source>
        <translation>siren</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="50"/>
        <source>kierunkowskazy</source>
        <translation>indicators</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="52"/>
        <source>masa po uzbrojeniu</source>
        <translation>ground when armed</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="54"/>
        <source>dioda led</source>
        <translation>LED</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="56"/>
        <source>przekaźnik blokady</source>
        <translation>immobiliser relay</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="66"/>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="104"/>
        <source>stacyjka</source>
        <translation>ignition</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="67"/>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="105"/>
        <source>krańcówka 1</source>
        <translation>door switch 1</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="68"/>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="106"/>
        <source>krańcówka 2</source>
        <translation>door switch 2</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="69"/>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="107"/>
        <source>czujnik dodatkowy</source>
        <translation>auxiliary sensor</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="70"/>
        <source>krańcówka 1 i stacyjka</source>
        <translation>door switch 1 and ignition</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="84"/>
        <source>Zegar centrali: %1 min
(%2 d %3 h %4 min od startu)</source>
        <extracomment>The unit&apos;s minute counter, then the same as days, hours and minutes since it started.</extracomment>
        <translation>Unit clock: %1 min
(%2 d %3 h %4 min since start)</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="98"/>
        <source>Centrala wirtualna</source>
        <translation>Virtual unit</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="101"/>
        <source>Wejścia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="108"/>
        <source>przycisk</source>
        <translation>button</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="122"/>
        <source>Stan pracy</source>
        <translation>Operating state</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="124"/>
        <source>Uzbrój</source>
        <translation>Arm</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="125"/>
        <source>Rozbrój</source>
        <translation>Disarm</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="134"/>
        <source>serwis</source>
        <translation>service</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="135"/>
        <source>programowanie ręczne</source>
        <translation>manual programming</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="136"/>
        <source>alarm (syrena i kierunkowskazy)</source>
        <translation>alarm (siren and indicators)</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="137"/>
        <source>czujnik dodatkowy pominięty</source>
        <translation>auxiliary sensor bypassed</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="148"/>
        <source>Blokady i zwarcia</source>
        <translation>Immobilisation and short circuits</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="150"/>
        <source>przeciwkradzież nieautoryzowana</source>
        <translation>anti-theft not authorised</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="155"/>
        <source>zautoryzowany</source>
        <comment>anti-hijack</comment>
        <translation>authorised</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="155"/>
        <source>wyzwolony</source>
        <comment>anti-hijack</comment>
        <translation>triggered</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="155"/>
        <source>alarm</source>
        <comment>anti-hijack</comment>
        <translation>alarm</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="158"/>
        <source>antynapad:</source>
        <translation>anti-hijack:</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="164"/>
        <source>zwarcie na wyjściu syreny</source>
        <translation>short circuit on the siren output</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="165"/>
        <source>zwarcie na wyjściu kierunkowskazów</source>
        <translation>short circuit on the indicator output</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="173"/>
        <source>Wyjścia</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="187"/>
        <source>Impuls bagażnika</source>
        <translation>Boot release pulse</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="193"/>
        <source>Zegar i zdarzenia</source>
        <translation>Clock and events</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="199"/>
        <source>+1 godzina</source>
        <translation>+1 hour</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="200"/>
        <source>+1 doba</source>
        <translation>+1 day</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="209"/>
        <source>Zapisz zdarzenie</source>
        <translation>Record event</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="220"/>
        <source>Połączenie i usterki</source>
        <translation>Connection and faults</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="239"/>
        <source>oprogramowanie:</source>
        <translation>firmware:</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="241"/>
        <source>brak odpowiedzi</source>
        <translation>no reply</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="248"/>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="250"/>
        <source>opóźnienie odpowiedzi:</source>
        <translation>reply delay:</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="255"/>
        <source>żadne</source>
        <translation>none</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="257"/>
        <source>kolejne zapisy nieudane:</source>
        <translation>next writes to fail:</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="261"/>
        <source>Zapisz stan...</source>
        <translation>Save state...</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="262"/>
        <source>Wczytaj stan...</source>
        <translation>Load state...</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="338"/>
        <source>Centrala uzbrojona</source>
        <translation>Unit armed</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="338"/>
        <source>Centrala rozbrojona</source>
        <translation>Unit disarmed</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="340"/>
        <source>W ustawieniach: przeciwkradzież %1, antynapad %2.</source>
        <extracomment>What the unit&apos;s settings switch on: %1 is &quot;włączona&quot;/&quot;wyłączona&quot;, %2 &quot;włączony&quot;/&quot;wyłączony&quot;.</extracomment>
        <translation>In the settings: anti-theft %1, anti-hijack %2.</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="341"/>
        <source>włączona</source>
        <comment>anti-theft lock</comment>
        <translation>on</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="341"/>
        <source>wyłączona</source>
        <comment>anti-theft lock</comment>
        <translation>off</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="342"/>
        <source>włączony</source>
        <comment>anti-hijack</comment>
        <translation>on</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="342"/>
        <source>wyłączony</source>
        <comment>anti-hijack</comment>
        <translation>off</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="347"/>
        <source>Odłącz od USB</source>
        <translation>Unplug from USB</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="347"/>
        <source>Podłącz do USB</source>
        <translation>Plug into USB</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="363"/>
        <source>Zapis stanu centrali wirtualnej</source>
        <translation>Save the state of the virtual unit</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="375"/>
        <source>Nie można zapisać pliku %1.
%2</source>
        <translation>Cannot save the file %1.
%2</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="381"/>
        <source>Odczyt stanu centrali wirtualnej</source>
        <translation>Load the state of the virtual unit</translation>
    </message>
    <message>
        <location filename="../src/emulator/panel/unit_panel.cpp" line="396"/>
        <source>Nie można odczytać pliku %1.
%2</source>
        <translation>Cannot read the file %1.
%2</translation>
    </message>
</context>
</TS>
