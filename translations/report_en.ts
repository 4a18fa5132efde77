<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>ReportAction</name>
    <message>
        <source>Raport</source>
        <extracomment>The tool bar&apos;s button that writes the settings report.</extracomment>
        <translation>Report</translation>
    </message>
    <message>
        <source>Raport ustawień do pliku PDF</source>
        <translation>Settings report to a PDF file</translation>
    </message>
    <message>
        <source>Zapisz raport ustawień</source>
        <translation>Save the settings report</translation>
    </message>
    <message>
        <source>Pliki PDF|*.pdf</source>
        <extracomment>The file dialog&apos;s filter: a description, &quot;|&quot;, its pattern.</extracomment>
        <translation>PDF files|*.pdf</translation>
    </message>
</context>
<context>
    <name>velmora::PulseTrains</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>velmora::ReportCanvas</name>
    <message>
        <source>Strona %1 z %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>velmora::ReportFonts</name>
    <message>
        <source>Nie znaleziono czcionki z polskimi literami, którą można narysować raport (DejaVu Sans, Verdana albo Arial): raport byłby bez tekstu, więc nie został zapisany.</source>
        <translation>No font with Polish letters was found to draw the report with (DejaVu Sans, Verdana or Arial): the report would have no text, so it was not saved.</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsReport</name>
    <message>
        <source>Raport ustawień centrali alarmowej</source>
        <translation>Alarm unit settings report</translation>
    </message>
    <message>
        <source>nieznana</source>
        <extracomment>The firmware version, when the unit did not say it.</extracomment>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Centrala</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Producent</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Wersja oprogramowania</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Urządzenie</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Plik ustawień</source>
        <translation>Settings file</translation>
    </message>
    <message>
        <source>Data raportu</source>
        <translation>Report date</translation>
    </message>
    <message>
        <source>Przebieg impulsów otwierania</source>
        <translation>Unlock pulse train</translation>
    </message>
    <message>
        <source>Przebieg impulsów zamykania</source>
        <translation>Lock pulse train</translation>
    </message>
    <message>
        <source>Wprogramowane piloty</source>
        <translation>Programmed remotes</translation>
    </message>
    <message>
        <source>Wprogramowane tokeny</source>
        <translation>Programmed tokens</translation>
    </message>
    <message>
        <source>nieodczytane</source>
        <extracomment>In place of the remotes or tokens, when they were not read from the unit.</extracomment>
        <translation>not read</translation>
    </message>
    <message>
        <source> (pusty)</source>
        <extracomment>After the number of an empty slot of remotes or tokens.</extracomment>
        <translation> (empty)</translation>
    </message>
    <message>
        <source>8 Historia zdarzeń</source>
        <extracomment>The heading of the report&apos;s last part; 8 is its number, after the seven pages of settings.</extracomment>
        <translation>8 Event history</translation>
    </message>
    <message>
        <source>Brak zdarzeń w historii.</source>
        <translation>No events in the history.</translation>
    </message>
    <message>
        <source>Lp.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Przybliżony czas</source>
        <translation>Approximate time</translation>
    </message>
    <message>
        <source>Rodzaj zdarzenia</source>
        <translation>Event type</translation>
    </message>
    <message>
        <source>Nie można utworzyć pliku %1.
%2</source>
        <translation>Cannot create the file %1.
%2</translation>
    </message>
    <message>
        <source>Błąd zapisu pliku %1.</source>
        <translation>Error writing the file %1.</translation>
    </message>
    <message>
        <source>Błąd zapisu pliku %1.
%2</source>
        <translation>Error writing the file %1.
%2</translation>
    </message>
</context>
</TS>
