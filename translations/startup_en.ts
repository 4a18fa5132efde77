<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::Language</name>
    <message>
        <source>Opcja --lang podana więcej niż raz.</source>
        <translation>The --lang option was given more than once.</translation>
    </message>
    <message>
        <source>Nieznany język &quot;%1&quot; w opcji --lang: podaj pl albo en.</source>
        <translation>Unknown language &quot;%1&quot; in the --lang option: give pl or en.</translation>
    </message>
</context>
</TS>
