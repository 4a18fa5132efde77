<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::PasswordChange</name>
    <message>
        <source>Hasło niepoprawne.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::PasswordFile</name>
    <message>
        <source>Brak pliku %1 
Program zostanie zamknięty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To nie jest zwykły plik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik jest za duży (najwyżej %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bajt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bajty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bajtów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1.
%2
Program zostanie zamknięty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd zapisu danych.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ProgrammingGate</name>
    <message>
        <source>Hasło niepoprawne.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::TUstawieniaBox</name>
    <message>
        <source>Ustawienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmiana hasła do programatora:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podaj stare hasło:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nowe hasło:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powtórz hasło:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;WYJŚCIE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hasło niepoprawne. Wpisz hasło ponownie.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
