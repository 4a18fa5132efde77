<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>ReportAction</name>
    <message>
        <location filename="../src/report/report_action.cpp" line="14"/>
        <source>Raport</source>
        <extracomment>The tool bar&apos;s button that writes the settings report.</extracomment>
        <translation>Report</translation>
    </message>
    <message>
        <location filename="../src/report/report_action.cpp" line="15"/>
        <source>Raport ustawień do pliku PDF</source>
        <translation>Settings report to a PDF file</translation>
    </message>
    <message>
        <location filename="../src/report/report_action.cpp" line="16"/>
        <source>Zapisz raport ustawień</source>
        <translation>Save the settings report</translation>
    </message>
    <message>
        <location filename="../src/report/report_action.cpp" line="18"/>
        <source>Pliki PDF|*.pdf</source>
        <extracomment>The file dialog&apos;s filter: a description, &quot;|&quot;, its pattern.</extracomment>
        <translation>PDF files|*.pdf</translation>
    </message>
</context>
<context>
    <name>velmora::PulseTrains</name>
    <message>
        <location filename="../src/report/pulse_trains.cpp" line="58"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location filename="../src/report/pulse_trains.cpp" line="63"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>velmora::ReportCanvas</name>
    <message>
        <location filename="../src/report/report_canvas.cpp" line="146"/>
        <source>Strona %1 z %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>velmora::ReportFonts</name>
    <message>
        <location filename="../src/report/report_fonts.cpp" line="47"/>
        <source>Nie znaleziono czcionki z polskimi literami, którą można narysować raport (DejaVu Sans, Verdana albo Arial): raport byłby bez tekstu, więc nie został zapisany.</source>
        <translation>No font with Polish letters was found to draw the report with (DejaVu Sans, Verdana or Arial): the report would have no text, so it was not saved.</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsReport</name>
    <message>
        <location filename="../src/report/settings_report.cpp" line="26"/>
        <source>Raport ustawień centrali alarmowej</source>
        <translation>Alarm unit settings report</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="74"/>
        <source>nieznana</source>
        <extracomment>The firmware version, when the unit did not say it.</extracomment>
        <translation>unknown</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="76"/>
        <source>Centrala</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="77"/>
        <source>Producent</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="78"/>
        <source>Wersja oprogramowania</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="80"/>
        <source>Urządzenie</source>
        <translation>Device</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="82"/>
        <source>Plik ustawień</source>
        <translation>Settings file</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="84"/>
        <source>Data raportu</source>
        <translation>Report date</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="112"/>
        <source>Przebieg impulsów otwierania</source>
        <translation>Unlock pulse train</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="114"/>
        <source>Przebieg impulsów zamykania</source>
        <translation>Lock pulse train</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="117"/>
        <source>Wprogramowane piloty</source>
        <translation>Programmed remotes</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="118"/>
        <source>Wprogramowane tokeny</source>
        <translation>Programmed tokens</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="149"/>
        <source>nieodczytane</source>
        <extracomment>In place of the remotes or tokens, when they were not read from the unit.</extracomment>
        <translation>not read</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="158"/>
        <source> (pusty)</source>
        <extracomment>After the number of an empty slot of remotes or tokens.</extracomment>
        <translation> (empty)</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="168"/>
        <source>8 Historia zdarzeń</source>
        <extracomment>The heading of the report&apos;s last part; 8 is its number, after the seven pages of settings.</extracomment>
        <translation>8 Event history</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="170"/>
        <source>Brak zdarzeń w historii.</source>
        <translation>No events in the history.</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="175"/>
        <source>Lp.</source>
        <translation>No.</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="176"/>
        <source>Przybliżony czas</source>
        <translation>Approximate time</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="177"/>
        <source>Rodzaj zdarzenia</source>
        <translation>Event type</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="224"/>
        <source>Nie można utworzyć pliku %1.
%2</source>
        <translation>Cannot create the file %1.
%2</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="241"/>
        <source>Błąd zapisu pliku %1.</source>
        <translation>Error writing the file %1.</translation>
    </message>
    <message>
        <location filename="../src/report/settings_report.cpp" line="248"/>
        <source>Błąd zapisu pliku %1.
%2</source>
        <translation>Error writing the file %1.
%2</translation>
    </message>
</context>
</TS>
