<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::Dialogs</name>
    <message>
        <location filename="../src/platform/dialogs.h" line="63"/>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/platform/dialogs.h" line="64"/>
        <source>Ostrzeżenie</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>velmora::JsonErrorText</name>
    <message>
        <location filename="../src/platform/json_error_text.cpp" line="15"/>
        <source>brak błędu</source>
        <translation>no error</translation>
    </message>
    <message>
        <location filename="../src/platform/json_error_text.cpp" line="17"/>
        <source>obiekt nie jest zamknięty nawiasem }</source>
        <translation>an object is not closed with }</translation>
    </message>
    <message>
        <location filename="../src/platform/json_error_text.cpp" line="18"/>
        <source>brak dwukropka po nazwie</source>
        <translation>a colon is missing after a name</translation>
    </message>
    <message>
        <location filename="../src/platform/json_error_text.cpp" line="20"/>
        <source>lista nie jest zamknięta nawiasem ]</source>
        <translation>a list is not closed with ]</translation>
    </message>
    <message>
        <location filename="../src/platform/json_error_text.cpp" line="22"/>
        <source>brak przecinka między wartościami</source>
        <translation>a comma is missing between values</translation>
    </message>
    <message>
        <location filename="../src/platform/json_error_text.cpp" line="23"/>
        <source>niedozwolona wartość</source>
        <translation>a value that is not allowed</translation>
    </message>
    <message>
        <location filename="../src/platform/json_error_text.cpp" line="24"/>
        <source>tekst urywa się w liczbie</source>
        <translation>the text ends in the middle of a number</translation>
    </message>
    <message>
        <location filename="../src/platform/json_error_text.cpp" line="25"/>
        <source>niedozwolona liczba</source>
        <translation>a number that is not allowed</translation>
    </message>
    <message>
        <location filename="../src/platform/json_error_text.cpp" line="26"/>
        <source>niedozwolony znak po \</source>
        <translation>a character that is not allowed after \</translation>
    </message>
    <message>
        <location filename="../src/platform/json_error_text.cpp" line="27"/>
        <source>tekst nie jest poprawnym UTF-8</source>
        <translation>the text is not valid UTF-8</translation>
    </message>
    <message>
        <location filename="../src/platform/json_error_text.cpp" line="29"/>
        <source>napis nie jest zamknięty cudzysłowem</source>
        <translation>a string is not closed with a quotation mark</translation>
    </message>
    <message>
        <location filename="../src/platform/json_error_text.cpp" line="30"/>
        <source>oczekiwano obiektu albo listy</source>
        <translation>an object or a list was expected</translation>
    </message>
    <message>
        <location filename="../src/platform/json_error_text.cpp" line="31"/>
        <source>za głębokie zagnieżdżenie</source>
        <translation>nested too deeply</translation>
    </message>
    <message>
        <location filename="../src/platform/json_error_text.cpp" line="32"/>
        <source>za duży dokument</source>
        <translation>the document is too large</translation>
    </message>
    <message>
        <location filename="../src/platform/json_error_text.cpp" line="33"/>
        <source>nadmiarowe znaki po końcu dokumentu</source>
        <translation>extra characters after the end of the document</translation>
    </message>
    <message>
        <location filename="../src/platform/json_error_text.cpp" line="44"/>
        <source>nieznany błąd nr %1</source>
        <translation>unknown error no. %1</translation>
    </message>
</context>
<context>
    <name>velmora::SystemErrorText</name>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="27"/>
        <location filename="../src/platform/system_error_text_windows.cpp" line="37"/>
        <location filename="../src/platform/system_error_text_windows.cpp" line="38"/>
        <source>Nie ma takiego pliku ani folderu</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="29"/>
        <location filename="../src/platform/system_error_text.cpp" line="100"/>
        <location filename="../src/platform/system_error_text_windows.cpp" line="39"/>
        <source>Brak uprawnień</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="30"/>
        <source>Operacja niedozwolona</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="31"/>
        <location filename="../src/platform/system_error_text.cpp" line="126"/>
        <source>To jest folder, a nie plik</source>
        <translation>This is a folder, not a file</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="32"/>
        <source>Część ścieżki nie jest folderem</source>
        <translation>Part of the path is not a folder</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="33"/>
        <location filename="../src/platform/system_error_text_windows.cpp" line="30"/>
        <location filename="../src/platform/system_error_text_windows.cpp" line="42"/>
        <location filename="../src/platform/system_error_text_windows.cpp" line="43"/>
        <source>Brak miejsca na dysku</source>
        <translation>No space left on the disk</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="35"/>
        <source>Wyczerpany przydział miejsca na dysku</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="37"/>
        <source>System plików jest tylko do odczytu</source>
        <translation>The file system is read-only</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="38"/>
        <source>Plik już istnieje</source>
        <translation>The file already exists</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="39"/>
        <source>Urządzenie albo zasób jest zajęty</source>
        <translation>The device or resource is busy</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="40"/>
        <location filename="../src/platform/system_error_text_windows.cpp" line="47"/>
        <source>Za dużo otwartych plików</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="41"/>
        <source>Za dużo otwartych plików w systemie</source>
        <translation>Too many open files in the system</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="42"/>
        <location filename="../src/platform/system_error_text_windows.cpp" line="45"/>
        <source>Za długa nazwa pliku</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="43"/>
        <source>Błąd wejścia-wyjścia</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="45"/>
        <source>Za dużo dowiązań symbolicznych</source>
        <translation>Too many symbolic links</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="47"/>
        <source>Plik jest w użyciu</source>
        <translation>The file is in use</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="48"/>
        <source>Nie ma takiego urządzenia albo adresu</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="49"/>
        <source>Nie ma takiego urządzenia</source>
        <translation>No such device</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="50"/>
        <source>Zasób chwilowo niedostępny</source>
        <translation>The resource is temporarily unavailable</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="51"/>
        <source>Nieprawidłowy argument</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="52"/>
        <source>Przerwany potok</source>
        <translation>Broken pipe</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="53"/>
        <location filename="../src/platform/system_error_text.cpp" line="90"/>
        <location filename="../src/platform/system_error_text_windows.cpp" line="32"/>
        <source>Przekroczony czas oczekiwania</source>
        <translation>Timed out</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="54"/>
        <source>Przerwane wywołanie systemowe</source>
        <translation>Interrupted system call</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="55"/>
        <location filename="../src/platform/system_error_text_windows.cpp" line="28"/>
        <location filename="../src/platform/system_error_text_windows.cpp" line="29"/>
        <source>Brak pamięci</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="56"/>
        <source>Plik jest za duży</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="57"/>
        <source>Błędny deskryptor pliku</source>
        <translation>Bad file descriptor</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="58"/>
        <source>Nie można przenieść pliku do innego systemu plików</source>
        <translation>The file cannot be moved to another file system</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="77"/>
        <source>Błąd odczytu</source>
        <translation>Read error</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="79"/>
        <source>Błąd zapisu</source>
        <translation>Write error</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="81"/>
        <source>Błąd krytyczny</source>
        <translation>Fatal error</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="83"/>
        <source>Brak zasobów systemu (miejsca na dysku albo pamięci)</source>
        <translation>The system is out of resources (disk space or memory)</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="86"/>
        <source>Nie można otworzyć pliku</source>
        <translation>The file cannot be opened</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="88"/>
        <location filename="../src/platform/system_error_text_windows.cpp" line="27"/>
        <source>Operację przerwano</source>
        <translation>The operation was aborted</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="92"/>
        <source>Nie można usunąć pliku</source>
        <translation>The file cannot be deleted</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="94"/>
        <source>Nie można zmienić nazwy pliku</source>
        <translation>The file cannot be renamed</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="96"/>
        <source>Błąd położenia w pliku</source>
        <translation>Error seeking in the file</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="98"/>
        <source>Nie można zmienić rozmiaru pliku</source>
        <translation>The file cannot be resized</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="102"/>
        <source>Nie można skopiować pliku</source>
        <translation>The file cannot be copied</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="106"/>
        <source>Nieznany błąd</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text.cpp" line="115"/>
        <location filename="../src/platform/system_error_text_windows.cpp" line="73"/>
        <source>Błąd systemu nr %1</source>
        <translation>System error no. %1</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text_windows.cpp" line="18"/>
        <source>Nie ma takiego pliku ani urządzenia</source>
        <translation>No such file or device</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text_windows.cpp" line="19"/>
        <source>Nie ma takiej ścieżki</source>
        <translation>No such path</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text_windows.cpp" line="20"/>
        <source>Brak dostępu: urządzenie albo plik jest używany przez inny program</source>
        <translation>Access denied: the device or file is in use by another program</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text_windows.cpp" line="23"/>
        <source>Urządzenie albo plik jest używany przez inny program</source>
        <translation>The device or file is in use by another program</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text_windows.cpp" line="24"/>
        <source>Urządzenie nie jest otwarte</source>
        <translation>The device is not open</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text_windows.cpp" line="25"/>
        <source>Urządzenie nie jest podłączone</source>
        <translation>The device is not connected</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text_windows.cpp" line="26"/>
        <source>Urządzenie nie działa</source>
        <translation>The device is not working</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text_windows.cpp" line="31"/>
        <location filename="../src/platform/system_error_text_windows.cpp" line="44"/>
        <source>Nośnik jest zabezpieczony przed zapisem</source>
        <translation>The medium is write-protected</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text_windows.cpp" line="40"/>
        <location filename="../src/platform/system_error_text_windows.cpp" line="41"/>
        <source>Plik jest używany przez inny program</source>
        <translation>The file is in use by another program</translation>
    </message>
    <message>
        <location filename="../src/platform/system_error_text_windows.cpp" line="46"/>
        <source>Nieprawidłowa nazwa pliku</source>
        <translation>Invalid file name</translation>
    </message>
</context>
</TS>
