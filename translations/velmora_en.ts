<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>velmora-cli</name>
    <message>
        <source>Użycie: velmora-cli [opcje] POLECENIE [argumenty]</source>
        <translation>Usage: velmora-cli [options] COMMAND [arguments]</translation>
    </message>
    <message>
        <source>Obsługa centrali alarmowej i plików z jej ustawieniami z wiersza poleceń.</source>
        <translation>Services the alarm control unit and its settings files from the command line.</translation>
    </message>
    <message>
        <source>Polecenia:</source>
        <translation>Commands:</translation>
    </message>
</context>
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
