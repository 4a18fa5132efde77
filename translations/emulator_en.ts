<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::emulator::TransmitterBox</name>
    <message>
        <source>Piloty i tokeny</source>
        <translation>Remotes and tokens</translation>
    </message>
    <message>
        <source>Nowy pilot</source>
        <translation>New remote</translation>
    </message>
    <message>
        <source>Nowy token</source>
        <translation>New token</translation>
    </message>
    <message>
        <source>słaba bateria</source>
        <translation>low battery</translation>
    </message>
    <message>
        <source>Naciśnięcie przycisku %1 wybranego nadajnika</source>
        <translation>Presses button %1 of the selected transmitter</translation>
    </message>
    <message>
        <source>Token nr %1 z %2.%3.%4, licznik %5 - %6</source>
        <extracomment>A transmitter of the list: its number, its date of make (day.month.year), its counter and whether the unit knows it (%6: &quot;zaprogramowany&quot; or &quot;nowy&quot;).</extracomment>
        <translation>Token no. %1 of %2.%3.%4, counter %5 - %6</translation>
    </message>
    <message>
        <source>Pilot nr %1 z %2.%3.%4, licznik %5 - %6</source>
        <translation>Remote no. %1 of %2.%3.%4, counter %5 - %6</translation>
    </message>
    <message>
        <source>zaprogramowany</source>
        <translation>programmed</translation>
    </message>
    <message>
        <source>nowy</source>
        <translation>new</translation>
    </message>
</context>
<context>
    <name>velmora::emulator::UnitPanel</name>
    <message>
        <source>Stan centrali|*.json|Wszystkie pliki|*.*</source>
        <extracomment>The file dialog&apos;s filters: a description, &quot;|&quot;, its pattern, &quot;|&quot;, the next pair.</extracomment>
        <translation>Unit state|*.json|All files|*.*</translation>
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
        <source>przekaźnik blokady</source>
        <translation>immobiliser relay</translation>
    </message>
    <message>
        <source>stacyjka</source>
        <translation>ignition</translation>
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
        <source>krańcówka 1 i stacyjka</source>
        <translation>door switch 1 and ignition</translation>
    </message>
    <message>
        <source>Zegar centrali: %1 min
(%2 d %3 h %4 min od startu)</source>
        <extracomment>The unit&apos;s minute counter, then the same as days, hours and minutes since it started.</extracomment>
        <translation>Unit clock: %1 min
(%2 d %3 h %4 min since start)</translation>
    </message>
    <message>
        <source>Centrala wirtualna</source>
        <translation>Virtual unit</translation>
    </message>
    <message>
        <source>Wejścia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>przycisk</source>
        <translation>button</translation>
    </message>
    <message>
        <source>Stan pracy</source>
        <translation>Operating state</translation>
    </message>
    <message>
        <source>Uzbrój</source>
        <translation>Arm</translation>
    </message>
    <message>
        <source>Rozbrój</source>
        <translation>Disarm</translation>
    </message>
    <message>
        <source>serwis</source>
        <translation>service</translation>
    </message>
    <message>
        <source>programowanie ręczne</source>
        <translation>manual programming</translation>
    </message>
    <message>
        <source>alarm (syrena i kierunkowskazy)</source>
        <translation>alarm (siren and indicators)</translation>
    </message>
    <message>
        <source>czujnik dodatkowy pominięty</source>
        <translation>auxiliary sensor bypassed</translation>
    </message>
    <message>
        <source>Blokady i zwarcia</source>
        <translation>Immobilisation and short circuits</translation>
    </message>
    <message>
        <source>przeciwkradzież nieautoryzowana</source>
        <translation>anti-theft not authorised</translation>
    </message>
    <message>
        <source>zautoryzowany</source>
        <comment>anti-hijack</comment>
        <translation>authorised</translation>
    </message>
    <message>
        <source>wyzwolony</source>
        <comment>anti-hijack</comment>
        <translation>triggered</translation>
    </message>
    <message>
        <source>alarm</source>
        <comment>anti-hijack</comment>
        <translation>alarm</translation>
    </message>
    <message>
        <source>antynapad:</source>
        <translation>anti-hijack:</translation>
    </message>
    <message>
        <source>zwarcie na wyjściu syreny</source>
        <translation>short circuit on the siren output</translation>
    </message>
    <message>
        <source>zwarcie na wyjściu kierunkowskazów</source>
        <translation>short circuit on the indicator output</translation>
    </message>
    <message>
        <source>Wyjścia</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Impuls bagażnika</source>
        <translation>Boot release pulse</translation>
    </message>
    <message>
        <source>Zegar i zdarzenia</source>
        <translation>Clock and events</translation>
    </message>
    <message>
        <source>+1 godzina</source>
        <translation>+1 hour</translation>
    </message>
    <message>
        <source>+1 doba</source>
        <translation>+1 day</translation>
    </message>
    <message>
        <source>Zapisz zdarzenie</source>
        <translation>Record event</translation>
    </message>
    <message>
        <source>Połączenie i usterki</source>
        <translation>Connection and faults</translation>
    </message>
    <message>
        <source>oprogramowanie:</source>
        <translation>firmware:</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>no reply</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>opóźnienie odpowiedzi:</source>
        <translation>reply delay:</translation>
    </message>
    <message>
        <source>żadne</source>
        <translation>none</translation>
    </message>
    <message>
        <source>kolejne zapisy nieudane:</source>
        <translation>next writes to fail:</translation>
    </message>
    <message>
        <source>Zapisz stan...</source>
        <translation>Save state...</translation>
    </message>
    <message>
        <source>Wczytaj stan...</source>
        <translation>Load state...</translation>
    </message>
    <message>
        <source>Centrala uzbrojona</source>
        <translation>Unit armed</translation>
    </message>
    <message>
        <source>Centrala rozbrojona</source>
        <translation>Unit disarmed</translation>
    </message>
    <message>
        <source>W ustawieniach: przeciwkradzież %1, antynapad %2.</source>
        <extracomment>What the unit&apos;s settings switch on: %1 is &quot;włączona&quot;/&quot;wyłączona&quot;, %2 &quot;włączony&quot;/&quot;wyłączony&quot;.</extracomment>
        <translation>In the settings: anti-theft %1, anti-hijack %2.</translation>
    </message>
    <message>
        <source>włączona</source>
        <comment>anti-theft lock</comment>
        <translation>on</translation>
    </message>
    <message>
        <source>wyłączona</source>
        <comment>anti-theft lock</comment>
        <translation>off</translation>
    </message>
    <message>
        <source>włączony</source>
        <comment>anti-hijack</comment>
        <translation>on</translation>
    </message>
    <message>
        <source>wyłączony</source>
        <comment>anti-hijack</comment>
        <translation>off</translation>
    </message>
    <message>
        <source>Odłącz od USB</source>
        <translation>Unplug from USB</translation>
    </message>
    <message>
        <source>Podłącz do USB</source>
        <translation>Plug into USB</translation>
    </message>
    <message>
        <source>Zapis stanu centrali wirtualnej</source>
        <translation>Save the state of the virtual unit</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1.
%2</source>
        <translation>Cannot save the file %1.
%2</translation>
    </message>
    <message>
        <source>Odczyt stanu centrali wirtualnej</source>
        <translation>Load the state of the virtual unit</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1.
%2</source>
        <translation>Cannot read the file %1.
%2</translation>
    </message>
</context>
</TS>
