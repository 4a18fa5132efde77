<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::PasswordChange</name>
    <message>
        <source>Hasło niepoprawne.</source>
        <translation>Wrong password.</translation>
    </message>
</context>
<context>
    <name>velmora::PasswordFile</name>
    <message>
        <source>Brak pliku %1 
Program zostanie zamknięty.</source>
        <translation>The file %1 is missing.
The program will close.</translation>
    </message>
    <message>
        <source>To nie jest zwykły plik.</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>Plik jest za duży (najwyżej %1).</source>
        <translation>The file is too large (at most %1).</translation>
    </message>
    <message>
        <source>bajt</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>bajty</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>bajtów</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1.
%2
Program zostanie zamknięty.</source>
        <translation>Cannot read the file %1.
%2
The program will close.</translation>
    </message>
    <message>
        <source>Błąd zapisu danych.</source>
        <translation>Error writing the data.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1.
%2</source>
        <translation>Cannot save the file %1.
%2</translation>
    </message>
</context>
<context>
    <name>velmora::ProgrammingGate</name>
    <message>
        <source>Hasło niepoprawne.</source>
        <translation>Wrong password.</translation>
    </message>
</context>
<context>
    <name>velmora::TUstawieniaBox</name>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Zmiana hasła do programatora:</source>
        <translation>Change the programmer password:</translation>
    </message>
    <message>
        <source>Podaj stare hasło:</source>
        <translation>Enter the old password:</translation>
    </message>
    <message>
        <source>Nowe hasło:</source>
        <translation>New password:</translation>
    </message>
    <message>
        <source>Powtórz hasło:</source>
        <translation>Repeat the password:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;WYJŚCIE</source>
        <translation>&amp;EXIT</translation>
    </message>
    <message>
        <source>Hasło niepoprawne. Wpisz hasło ponownie.</source>
        <translation>Wrong password. Type the password again.</translation>
    </message>
</context>
</TS>
