<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::Connection</name>
    <message>
        <source>Błąd odczytu z urządzenia</source>
        <translation>Error reading from the device</translation>
    </message>
</context>
<context>
    <name>velmora::Link</name>
    <message>
        <source>Błąd zapisu do USB: %1 (%2)</source>
        <translation>USB write error: %1 (%2)</translation>
    </message>
</context>
</TS>
