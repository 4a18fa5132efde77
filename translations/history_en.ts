<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::EventNames</name>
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
</context>
<context>
    <name>velmora::HistoryPage</name>
    <message>
        <source>Lp.</source>
        <extracomment>The columns of the event history: the event&apos;s number, its estimated date and time, what set it off.</extracomment>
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
</context>
<context>
    <name>velmora::HistoryTexts</name>
    <message>
        <source>Błąd odczytu z urządzenia</source>
        <translation>Error reading from the device</translation>
    </message>
    <message>
        <source>Kasowanie historii zdarzeń...</source>
        <translation>Clearing the event history...</translation>
    </message>
    <message>
        <source>Skasowano historię zdarzeń</source>
        <translation>Event history cleared</translation>
    </message>
    <message>
        <source>Błąd kasowania historii zdarzeń</source>
        <translation>Error clearing the event history</translation>
    </message>
    <message>
        <source>Skasowanie historii niemożliwe</source>
        <translation>The history cannot be cleared</translation>
    </message>
    <message>
        <source>Odczyt historii niemożliwy</source>
        <translation>The history cannot be read</translation>
    </message>
</context>
</TS>
