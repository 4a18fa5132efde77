<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>velmora::ProgrammingPage</name>
    <message>
        <source>Podaj hasło dostępu:</source>
        <translation>Enter the access password:</translation>
    </message>
    <message>
        <source>Wpisz hasło</source>
        <translation>Type the password</translation>
    </message>
</context>
</TS>
