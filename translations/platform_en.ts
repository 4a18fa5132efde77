<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::Dialogs</name>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ostrzeżenie</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>velmora::JsonErrorText</name>
    <message>
        <source>brak błędu</source>
        <translation>no error</translation>
    </message>
    <message>
        <source>obiekt nie jest zamknięty nawiasem }</source>
        <translation>an object is not closed with }</translation>
    </message>
    <message>
        <source>brak dwukropka po nazwie</source>
        <translation>a colon is missing after a name</translation>
    </message>
    <message>
        <source>lista nie jest zamknięta nawiasem ]</source>
        <translation>a list is not closed with ]</translation>
    </message>
    <message>
        <source>brak przecinka między wartościami</source>
        <translation>a comma is missing between values</translation>
    </message>
    <message>
        <source>niedozwolona wartość</source>
        <translation>a value that is not allowed</translation>
    </message>
    <message>
        <source>tekst urywa się w liczbie</source>
        <translation>the text ends in the middle of a number</translation>
    </message>
    <message>
        <source>niedozwolona liczba</source>
        <translation>a number that is not allowed</translation>
    </message>
    <message>
        <source>niedozwolony znak po \</source>
        <translation>a character that is not allowed after \</translation>
    </message>
    <message>
        <source>tekst nie jest poprawnym UTF-8</source>
        <translation>the text is not valid UTF-8</translation>
    </message>
    <message>
        <source>napis nie jest zamknięty cudzysłowem</source>
        <translation>a string is not closed with a quotation mark</translation>
    </message>
    <message>
        <source>oczekiwano obiektu albo listy</source>
        <translation>an object or a list was expected</translation>
    </message>
    <message>
        <source>za głębokie zagnieżdżenie</source>
        <translation>nested too deeply</translation>
    </message>
    <message>
        <source>za duży dokument</source>
        <translation>the document is too large</translation>
    </message>
    <message>
        <source>nadmiarowe znaki po końcu dokumentu</source>
        <translation>extra characters after the end of the document</translation>
    </message>
    <message>
        <source>nieznany błąd nr %1</source>
        <translation>unknown error no. %1</translation>
    </message>
</context>
<context>
    <name>velmora::SystemErrorText</name>
    <message>
        <source>Nie ma takiego pliku ani folderu</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>Brak uprawnień</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Operacja niedozwolona</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>To jest folder, a nie plik</source>
        <translation>This is a folder, not a file</translation>
    </message>
    <message>
        <source>Część ścieżki nie jest folderem</source>
        <translation>Part of the path is not a folder</translation>
    </message>
    <message>
        <source>Brak miejsca na dysku</source>
        <translation>No space left on the disk</translation>
    </message>
    <message>
        <source>Wyczerpany przydział miejsca na dysku</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>System plików jest tylko do odczytu</source>
        <translation>The file system is read-only</translation>
    </message>
    <message>
        <source>Plik już istnieje</source>
        <translation>The file already exists</translation>
    </message>
    <message>
        <source>Urządzenie albo zasób jest zajęty</source>
        <translation>The device or resource is busy</translation>
    </message>
    <message>
        <source>Za dużo otwartych plików</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Za dużo otwartych plików w systemie</source>
        <translation>Too many open files in the system</translation>
    </message>
    <message>
        <source>Za długa nazwa pliku</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>Błąd wejścia-wyjścia</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Za dużo dowiązań symbolicznych</source>
        <translation>Too many symbolic links</translation>
    </message>
    <message>
        <source>Plik jest w użyciu</source>
        <translation>The file is in use</translation>
    </message>
    <message>
        <source>Nie ma takiego urządzenia albo adresu</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>Nie ma takiego urządzenia</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>Zasób chwilowo niedostępny</source>
        <translation>The resource is temporarily unavailable</translation>
    </message>
    <message>
        <source>Nieprawidłowy argument</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>Przerwany potok</source>
        <translation>Broken pipe</translation>
    </message>
    <message>
        <source>Przekroczony czas oczekiwania</source>
        <translation>Timed out</translation>
    </message>
    <message>
        <source>Przerwane wywołanie systemowe</source>
        <translation>Interrupted system call</translation>
    </message>
    <message>
        <source>Brak pamięci</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Plik jest za duży</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>Błędny deskryptor pliku</source>
        <translation>Bad file descriptor</translation>
    </message>
    <message>
        <source>Nie można przenieść pliku do innego systemu plików</source>
        <translation>The file cannot be moved to another file system</translation>
    </message>
    <message>
        <source>Błąd odczytu</source>
        <translation>Read error</translation>
    </message>
    <message>
        <source>Błąd zapisu</source>
        <translation>Write error</translation>
    </message>
    <message>
        <source>Błąd krytyczny</source>
        <translation>Fatal error</translation>
    </message>
    <message>
        <source>Brak zasobów systemu (miejsca na dysku albo pamięci)</source>
        <translation>The system is out of resources (disk space or memory)</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku</source>
        <translation>The file cannot be opened</translation>
    </message>
    <message>
        <source>Operację przerwano</source>
        <translation>The operation was aborted</translation>
    </message>
    <message>
        <source>Nie można usunąć pliku</source>
        <translation>The file cannot be deleted</translation>
    </message>
    <message>
        <source>Nie można zmienić nazwy pliku</source>
        <translation>The file cannot be renamed</translation>
    </message>
    <message>
        <source>Błąd położenia w pliku</source>
        <translation>Error seeking in the file</translation>
    </message>
    <message>
        <source>Nie można zmienić rozmiaru pliku</source>
        <translation>The file cannot be resized</translation>
    </message>
    <message>
        <source>Nie można skopiować pliku</source>
        <translation>The file cannot be copied</translation>
    </message>
    <message>
        <source>Nieznany błąd</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Błąd systemu nr %1</source>
        <translation>System error no. %1</translation>
    </message>
    <message>
        <source>Nie ma takiego pliku ani urządzenia</source>
        <translation>No such file or device</translation>
    </message>
    <message>
        <source>Nie ma takiej ścieżki</source>
        <translation>No such path</translation>
    </message>
    <message>
        <source>Brak dostępu: urządzenie albo plik jest używany przez inny program</source>
        <translation>Access denied: the device or file is in use by another program</translation>
    </message>
    <message>
        <source>Urządzenie albo plik jest używany przez inny program</source>
        <translation>The device or file is in use by another program</translation>
    </message>
    <message>
        <source>Urządzenie nie jest otwarte</source>
        <translation>The device is not open</translation>
    </message>
    <message>
        <source>Urządzenie nie jest podłączone</source>
        <translation>The device is not connected</translation>
    </message>
    <message>
        <source>Urządzenie nie działa</source>
        <translation>The device is not working</translation>
    </message>
    <message>
        <source>Nośnik jest zabezpieczony przed zapisem</source>
        <translation>The medium is write-protected</translation>
    </message>
    <message>
        <source>Plik jest używany przez inny program</source>
        <translation>The file is in use by another program</translation>
    </message>
    <message>
        <source>Nieprawidłowa nazwa pliku</source>
        <translation>Invalid file name</translation>
    </message>
</context>
</TS>
