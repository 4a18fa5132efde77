<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::ArchiveBackup</name>
    <message>
        <source>„%1” nie ma 256 bajtów, lecz %2</source>
        <translation>&quot;%1&quot; does not have 256 bytes but %2</translation>
    </message>
    <message>
        <source>„%1” zawiera znak NUL</source>
        <translation>&quot;%1&quot; contains a NUL character</translation>
    </message>
    <message>
        <source>„%1” nie jest tekstem</source>
        <translation>&quot;%1&quot; is not text</translation>
    </message>
    <message>
        <source>„%1” nie jest wartością true/false</source>
        <translation>&quot;%1&quot; is not a true/false value</translation>
    </message>
    <message>
        <source>„%1” nie jest zapisem szesnastkowym</source>
        <translation>&quot;%1&quot; is not hexadecimal</translation>
    </message>
    <message>
        <source>„%1” nie jest listą numerów</source>
        <translation>&quot;%1&quot; is not a list of numbers</translation>
    </message>
    <message>
        <source>„%1” zawiera coś, co nie jest numerem seryjnym</source>
        <translation>&quot;%1&quot; contains something that is not a serial number</translation>
    </message>
    <message>
        <source>pusty „uid”</source>
        <translation>empty &quot;uid&quot;</translation>
    </message>
    <message>
        <source>„time” nie jest datą ISO 8601</source>
        <translation>&quot;time&quot; is not an ISO 8601 date</translation>
    </message>
    <message>
        <source>nieznana operacja „%1”</source>
        <translation>unknown operation &quot;%1&quot;</translation>
    </message>
    <message>
        <source>„result” „%1” nie zgadza się z „succeeded”</source>
        <translation>&quot;result&quot; &quot;%1&quot; does not agree with &quot;succeeded&quot;</translation>
    </message>
    <message>
        <source>nieznany wynik „%1”</source>
        <translation>unknown result &quot;%1&quot;</translation>
    </message>
    <message>
        <source>pojazd bez numerów seryjnych pilotów i tokenów</source>
        <translation>a vehicle without serial numbers of remotes and tokens</translation>
    </message>
    <message>
        <source>nieznany rodzaj wiersza „%1”</source>
        <translation>unknown kind of line &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Nie można zapisać kopii archiwum: wiersz %1 ma ponad %2 MB.</source>
        <translation>The archive backup cannot be saved: line %1 is over %2 MB.</translation>
    </message>
    <message>
        <source>Nie można zapisać kopii archiwum: %1</source>
        <translation>The archive backup cannot be saved: %1</translation>
    </message>
    <message>
        <source>Błąd odczytu kopii archiwum po wierszu %1: %2. Nic nie zostało wczytane.</source>
        <translation>Error reading the archive backup after line %1: %2. Nothing was loaded.</translation>
    </message>
    <message>
        <source>Wiersz %1: wiersz dłuższy niż %2 MB. Nic nie zostało wczytane.</source>
        <translation>Line %1: the line is longer than %2 MB. Nothing was loaded.</translation>
    </message>
    <message>
        <source>Plik jest pusty: to nie jest kopia archiwum Velmory.</source>
        <translation>The file is empty: it is not a Velmora archive backup.</translation>
    </message>
    <message>
        <source>Wiersz %1: kopia archiwum w pierwszym formacie, bez wiersza zamykającego: nie można sprawdzić, czy jest kompletna. Nic nie zostało wczytane.</source>
        <translation>Line %1: an archive backup in the first format, without a closing line: there is no way to check that it is complete. Nothing was loaded.</translation>
    </message>
    <message>
        <source>Wiersz %1: kopia archiwum w nieznanej wersji %2.</source>
        <translation>Line %1: an archive backup in unknown version %2.</translation>
    </message>
    <message>
        <source>Wiersz %1: to nie jest kopia archiwum Velmory.</source>
        <translation>Line %1: this is not a Velmora archive backup.</translation>
    </message>
    <message>
        <source>Wiersz %1: %2. Nic nie zostało wczytane.</source>
        <translation>Line %1: %2. Nothing was loaded.</translation>
    </message>
    <message>
        <source>Kopia archiwum jest niepełna: po wierszu %1 nie ma wiersza zamykającego (plik urwany albo uszkodzony). Nic nie zostało wczytane.</source>
        <translation>The archive backup is incomplete: there is no closing line after line %1 (the file is cut short or damaged). Nothing was loaded.</translation>
    </message>
    <message>
        <source>to nie jest obiekt JSON</source>
        <translation>this is not a JSON object</translation>
    </message>
    <message>
        <source>wiersz zamykający kopii bez sumy kontrolnej „sha256”</source>
        <translation>the closing line of the backup has no &quot;sha256&quot; checksum</translation>
    </message>
    <message>
        <source>suma kontrolna kopii się nie zgadza: kopia została zmieniona albo jest uszkodzona</source>
        <translation>the checksum of the backup does not match: the backup was changed or is damaged</translation>
    </message>
    <message>
        <source>wiersz zamykający liczy %1 wpisów i %2 pojazdów, a w kopii jest ich %3 i %4</source>
        <translation>the closing line counts %1 entries and %2 vehicles, but the backup holds %3 and %4</translation>
    </message>
    <message>
        <source>po wierszu zamykającym kopii (wiersz %1) są jeszcze dane</source>
        <translation>there is more data after the closing line of the backup (line %1)</translation>
    </message>
    <message>
        <source>„%1” nie jest listą tekstów</source>
        <translation>&quot;%1&quot; is not a list of texts</translation>
    </message>
</context>
<context>
    <name>velmora::ArchiveEntry</name>
    <message>
        <source>Odczyt przy połączeniu</source>
        <translation>Read on connecting</translation>
    </message>
    <message>
        <source>Odczyt</source>
        <extracomment>an operation in the service archive: the settings read from the unit</extracomment>
        <translation>Read</translation>
    </message>
    <message>
        <source>Zapis</source>
        <extracomment>an operation in the service archive: the settings written to the unit</extracomment>
        <translation>Write</translation>
    </message>
    <message>
        <source>Nauka pilota</source>
        <translation>Teach remote</translation>
    </message>
    <message>
        <source>Nauka tokenu</source>
        <translation>Teach token</translation>
    </message>
    <message>
        <source>Kasowanie pilotów</source>
        <translation>Erase remotes</translation>
    </message>
    <message>
        <source>Kasowanie tokenów</source>
        <translation>Erase tokens</translation>
    </message>
    <message>
        <source>Kasowanie historii</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>wykonana</source>
        <extracomment>how an operation ended (Polish: feminine, agreeing with &quot;operacja&quot;)</extracomment>
        <translation>completed</translation>
    </message>
    <message>
        <source>nieudana</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>niepewna</source>
        <translation>uncertain</translation>
    </message>
    <message>
        <source>przerwana</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>zapis przerwany w trakcie, centrala mogła przyjąć jego część</source>
        <translation>the write was interrupted part-way; the unit may have taken part of it</translation>
    </message>
    <message>
        <source>program nie odnotował końca operacji (zamknięty, brak zasilania)</source>
        <translation>the program did not record the end of the operation (closed, power lost)</translation>
    </message>
</context>
<context>
    <name>velmora::ArchiveLocation</name>
    <message>
        <source>nie podano archiwum (off, sqlite:ŚCIEŻKA albo postgresql:POŁĄCZENIE).</source>
        <translation>no archive given (off, sqlite:PATH or postgresql:CONNECTION).</translation>
    </message>
    <message>
        <source>po „sqlite:” brak ścieżki pliku archiwum.</source>
        <translation>the path of the archive file is missing after &quot;sqlite:&quot;.</translation>
    </message>
    <message>
        <source>po „postgresql:” brak parametrów połączenia (np. „host=serwer dbname=velmora” albo „service=warsztat”).</source>
        <translation>the connection parameters are missing after &quot;postgresql:&quot; (for example &quot;host=server dbname=velmora&quot; or &quot;service=workshop&quot;).</translation>
    </message>
    <message>
        <source>nieznany rodzaj archiwum „%1”: podaj off, sqlite:ŚCIEŻKA albo postgresql:POŁĄCZENIE.</source>
        <translation>unknown kind of archive &quot;%1&quot;: give off, sqlite:PATH or postgresql:CONNECTION.</translation>
    </message>
</context>
<context>
    <name>velmora::ArchiveOutbox</name>
    <message>
        <source>Sterownik SQLite nie jest dostępny: wpisy czekające na serwer archiwum nie mogą być zapisane w pliku %1.</source>
        <translation>The SQLite driver is not available: entries waiting for the archive server cannot be saved in the file %1.</translation>
    </message>
    <message>
        <source>Plik wpisów czekających na serwer archiwum był uszkodzony; zachowano go jako %1 i założono nowy.</source>
        <translation>The file of entries waiting for the archive server was damaged; it was kept as %1 and a new one was created.</translation>
    </message>
    <message>
        <source>Nie można użyć pliku wpisów czekających na serwer archiwum %1: %2.</source>
        <translation>The file of entries waiting for the archive server %1 cannot be used: %2.</translation>
    </message>
    <message>
        <source>Plik wpisów czekających na serwer archiwum %1 zapisała nowsza wersja Velmory; pozostaje nietknięty, a nowe wpisy nie mogą w nim czekać.</source>
        <translation>The file of entries waiting for the archive server %1 was written by a newer version of Velmora; it is left untouched, and new entries cannot wait in it.</translation>
    </message>
    <message>
        <source>Nie można zapisać wpisu w pliku wpisów czekających na serwer archiwum %1: %2.</source>
        <translation>The entry cannot be saved in the file of entries waiting for the archive server %1: %2.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku wpisów czekających na serwer archiwum %1: %2.</source>
        <translation>The file of entries waiting for the archive server %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>Nie można usunąć wysłanego wpisu z pliku wpisów czekających %1: %2.</source>
        <translation>An entry already sent cannot be removed from the file of waiting entries %1: %2.</translation>
    </message>
</context>
<context>
    <name>velmora::ArchiveOutcome</name>
    <message>
        <source>Odczytano</source>
        <extracomment>the status line once reading the settings from the unit has finished</extracomment>
        <translation>Read complete</translation>
    </message>
    <message>
        <source>Zapisano</source>
        <extracomment>the status line once writing the settings to the unit has finished</extracomment>
        <translation>Write complete</translation>
    </message>
    <message>
        <source>Błąd odczytu z urządzenia</source>
        <translation>Error reading from the device</translation>
    </message>
    <message>
        <source>Błąd zapisu do urządzenia</source>
        <translation>Error writing to the device</translation>
    </message>
    <message>
        <source>Ilość zaprogramowanych pilotów: %1 </source>
        <extracomment>%1 is how many remotes were taught (the status line ends in one blank)</extracomment>
        <translation>Remotes programmed: %1 </translation>
    </message>
    <message>
        <source>Ilość zaprogramowanych tokenów: %1 </source>
        <extracomment>%1 is how many tokens were taught (the status line ends in one blank)</extracomment>
        <translation>Tokens programmed: %1 </translation>
    </message>
    <message>
        <source>Skasowano piloty</source>
        <translation>Remotes erased</translation>
    </message>
    <message>
        <source>Skasowano tokeny</source>
        <translation>Tokens erased</translation>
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
        <source>Odczytano ustawienia centrali do pliku %1.</source>
        <extracomment>velmora-cli read; %1 is the settings file&apos;s name</extracomment>
        <translation>Read the unit&apos;s settings into the file %1.</translation>
    </message>
    <message>
        <source>Odczytano ustawienia centrali; pliku %1 nie zapisano.</source>
        <extracomment>velmora-cli read that was stopped or could not save; %1 is the settings file&apos;s name</extracomment>
        <translation>Read the unit&apos;s settings; the file %1 was not saved.</translation>
    </message>
</context>
<context>
    <name>velmora::ArchiveRecorder</name>
    <message>
        <source>bez danych pojazdu</source>
        <translation>no vehicle details</translation>
    </message>
    <message>
        <source>Znana instalacja: %1</source>
        <translation>Known installation: %1</translation>
    </message>
    <message>
        <source>Znana instalacja: %1, ostatnio %2</source>
        <extracomment>%1 the vehicle (registration or make and model), %2 the date of its last service</extracomment>
        <translation>Known installation: %1, last serviced %2</translation>
    </message>
    <message>
        <source>Archiwum: %1 Wpisy czekają w pamięci na ponowną próbę.</source>
        <translation>Archive: %1 The entries wait in memory for another try.</translation>
    </message>
</context>
<context>
    <name>velmora::ArchiveSettings</name>
    <message>
        <source>Ustawienie archiwum zawiera znak nowego wiersza.</source>
        <translation>The archive setting contains a line break.</translation>
    </message>
</context>
<context>
    <name>velmora::ArchiveStore</name>
    <message>
        <source>Archiwum jest wyłączone.</source>
        <translation>The archive is off.</translation>
    </message>
</context>
<context>
    <name>velmora::ArchiveWaiting</name>
    <message>
        <source>Archiwum: %1 na wysłanie</source>
        <extracomment>%1 is a count with its noun, such as &quot;3 wpisy czekają&quot; (&quot;3 entries waiting&quot;)</extracomment>
        <translation>Archive: %1 to be sent</translation>
    </message>
    <message>
        <source>wpis czeka</source>
        <extracomment>Polish plural form for one entry</extracomment>
        <translation>entry waiting</translation>
    </message>
    <message>
        <source>wpisy czekają</source>
        <extracomment>Polish plural form for 2-4, 22-24...</extracomment>
        <translation>entries waiting</translation>
    </message>
    <message>
        <source>wpisów czeka</source>
        <extracomment>Polish plural form for 0, 5-21, 25...</extracomment>
        <translation>entries waiting</translation>
    </message>
</context>
<context>
    <name>velmora::PostgresConnection</name>
    <message>
        <source>Sterownik PostgreSQL nie jest dostępny: archiwum w bazie warsztatu nie działa na tym komputerze.</source>
        <translation>The PostgreSQL driver is not available: the archive in the workshop&apos;s database does not work on this computer.</translation>
    </message>
    <message>
        <source>Adres bazy archiwum w postaci URI (postgresql://...) nie jest obsługiwany: podaj go jako pary klucz=wartość (host=... dbname=...) albo service=NAZWA.</source>
        <translation>The archive database&apos;s address as a URI (postgresql://...) is not supported: give it as key=value pairs (host=... dbname=...) or service=NAME.</translation>
    </message>
    <message>
        <source>Opis połączenia z bazą archiwum nie może zawierać znaku &apos;;&apos;: umieść takie wartości w pliku usług PostgreSQL (service=NAZWA).</source>
        <translation>The connection to the archive database cannot contain the character &apos;;&apos;: put such values in the PostgreSQL service file (service=NAME).</translation>
    </message>
    <message>
        <source>Nie można połączyć się z bazą archiwum na serwerze PostgreSQL: %1</source>
        <translation>Cannot connect to the archive database on the PostgreSQL server: %1</translation>
    </message>
</context>
<context>
    <name>velmora::PostgresErrorText</name>
    <message>
        <source>wpisy archiwum można tylko dodawać: stanowisko nie może zmieniać ani usuwać zapisanych</source>
        <translation>archive entries can only be added: a station cannot change or delete those already saved</translation>
    </message>
    <message>
        <source>nie ma takiej bazy danych na serwerze</source>
        <translation>there is no such database on the server</translation>
    </message>
    <message>
        <source>serwer nie przyjął hasła: błędne hasło albo nazwa użytkownika</source>
        <translation>the server did not accept the password: wrong password or user name</translation>
    </message>
    <message>
        <source>serwer nie wpuszcza tego użytkownika z tego komputera</source>
        <translation>the server does not let this user in from this computer</translation>
    </message>
    <message>
        <source>użytkownik nie ma uprawnień do tabel archiwum w tej bazie</source>
        <translation>the user has no permission on the archive&apos;s tables in this database</translation>
    </message>
    <message>
        <source>w bazie brak tabel archiwum</source>
        <translation>the database has no archive tables</translation>
    </message>
    <message>
        <source>na dysku serwera brak miejsca</source>
        <translation>the server&apos;s disk is full</translation>
    </message>
    <message>
        <source>serwer ma już tyle połączeń, ile przyjmuje</source>
        <translation>the server already has as many connections as it accepts</translation>
    </message>
    <message>
        <source>serwer został zatrzymany</source>
        <translation>the server was shut down</translation>
    </message>
    <message>
        <source>serwer jeszcze się uruchamia albo właśnie się zatrzymuje</source>
        <translation>the server is still starting up or is shutting down</translation>
    </message>
    <message>
        <source>baza na serwerze przyjmuje tylko odczyt</source>
        <translation>the database on the server is read-only</translation>
    </message>
    <message>
        <source>zapis zderzył się z zapisem innego stanowiska i został wycofany</source>
        <translation>the write clashed with another station&apos;s write and was rolled back</translation>
    </message>
    <message>
        <source>połączenie z serwerem zostało przerwane</source>
        <translation>the connection to the server was lost</translation>
    </message>
    <message>
        <source>serwerowi zabrakło pamięci, miejsca albo połączeń</source>
        <translation>the server ran out of memory, disk space or connections</translation>
    </message>
    <message>
        <source>zapis narusza ograniczenia danych w bazie</source>
        <translation>the write breaks the database&apos;s data constraints</translation>
    </message>
    <message>
        <source>baza nie przyjęła wartości</source>
        <translation>the database did not accept a value</translation>
    </message>
    <message>
        <source>serwer odrzucił polecenie</source>
        <translation>the server rejected the command</translation>
    </message>
    <message>
        <source>nie ma takiego użytkownika na serwerze</source>
        <translation>there is no such user on the server</translation>
    </message>
    <message>
        <source>serwer wymaga hasła, a nie ma go w opisie połączenia ani w pliku .pgpass</source>
        <translation>the server needs a password, and there is none in the connection settings or in the .pgpass file</translation>
    </message>
    <message>
        <source>serwer nie wpuszcza tego komputera albo użytkownika: nie ma ich w jego pg_hba.conf</source>
        <translation>the server does not let this computer or user in: they are not in its pg_hba.conf</translation>
    </message>
    <message>
        <source>serwer nie obsługuje szyfrowania TLS, którego wymaga opis połączenia</source>
        <translation>the server does not support the TLS encryption the connection settings require</translation>
    </message>
    <message>
        <source>brak pliku certyfikatu głównego, którym sprawdza się serwer</source>
        <translation>the root certificate file used to check the server is missing</translation>
    </message>
    <message>
        <source>certyfikat serwera nie należy do tej nazwy serwera</source>
        <translation>the server&apos;s certificate does not belong to this server name</translation>
    </message>
    <message>
        <source>certyfikat serwera nie przeszedł sprawdzenia</source>
        <translation>the server&apos;s certificate failed the check</translation>
    </message>
    <message>
        <source>nie ma takiej usługi w pliku usług PostgreSQL</source>
        <translation>there is no such service in the PostgreSQL service file</translation>
    </message>
    <message>
        <source>nieznana nazwa serwera</source>
        <translation>unknown server name</translation>
    </message>
    <message>
        <source>serwer nie działa na tym komputerze albo jego gniazdo jest w innym folderze</source>
        <translation>the server is not running on this computer or its socket is in another folder</translation>
    </message>
    <message>
        <source>serwer nie przyjmuje połączeń pod tym adresem: nie działa albo słucha na innym porcie</source>
        <translation>the server does not accept connections at this address: it is not running or listens on another port</translation>
    </message>
    <message>
        <source>serwer nie odpowiedział w wyznaczonym czasie</source>
        <translation>the server did not answer in time</translation>
    </message>
    <message>
        <source>serwer jest nieosiągalny w sieci</source>
        <translation>the server cannot be reached over the network</translation>
    </message>
    <message>
        <source>serwer jeszcze się uruchamia</source>
        <translation>the server is still starting up</translation>
    </message>
    <message>
        <source>serwer właśnie się zatrzymuje</source>
        <translation>the server is shutting down</translation>
    </message>
    <message>
        <source>serwer nieoczekiwanie przerwał połączenie</source>
        <translation>the server closed the connection unexpectedly</translation>
    </message>
    <message>
        <source>serwer przerwał połączenie</source>
        <translation>the server ended the connection</translation>
    </message>
    <message>
        <source>błędny opis połączenia z bazą</source>
        <translation>the database connection settings are wrong</translation>
    </message>
    <message>
        <source>nieznana przyczyna</source>
        <translation>unknown reason</translation>
    </message>
    <message>
        <source>Błąd bazy archiwum na serwerze PostgreSQL: %1</source>
        <translation>Error in the archive database on the PostgreSQL server: %1</translation>
    </message>
</context>
<context>
    <name>velmora::PostgresSetup</name>
    <message>
        <source>Na serwerze nie ma roli stanowisk %1, a użytkownik „%2” nie może tworzyć ról. Administrator serwera tworzy ją raz (sudo -u postgres createuser --no-login %1), potem uruchom to polecenie ponownie.</source>
        <translation>The server has no station role %1, and the user &quot;%2&quot; cannot create roles. The server&apos;s administrator creates it once (sudo -u postgres createuser --no-login %1); then run this command again.</translation>
    </message>
    <message>
        <source>Tabele archiwum w bazie „%1” należą do innego użytkownika niż „%2”: zakłada je, przenosi do nowej wersji i nadaje prawa stanowiskom tylko ich właściciel. Nic nie zostało zmienione.</source>
        <translation>The archive tables in the database &quot;%1&quot; belong to a user other than &quot;%2&quot;: only their owner creates them, upgrades them and grants the stations their rights. Nothing was changed.</translation>
    </message>
    <message>
        <source>Tabele archiwum utworzone (wersja bazy %1).</source>
        <translation>Archive tables created (database version %1).</translation>
    </message>
    <message>
        <source>Archiwum przeniesione z wersji bazy %1 do %2.</source>
        <translation>Archive upgraded from database version %1 to %2.</translation>
    </message>
    <message>
        <source>Tabele archiwum są aktualne (wersja bazy %1).</source>
        <translation>The archive tables are up to date (database version %1).</translation>
    </message>
    <message>
        <source>Rola stanowisk %1 utworzona</source>
        <translation>Station role %1 created</translation>
    </message>
    <message>
        <source>Rola stanowisk %1</source>
        <translation>Station role %1</translation>
    </message>
    <message>
        <source>%1
%2: może dodawać wpisy, czytać archiwum i zmieniać dane pojazdów, ale nie zmieniać ani usuwać zapisanych wpisów. Stanowiska logują się jako jej członkowie (createuser --role=%3 NAZWA).</source>
        <translation>%1
%2: may add entries, read the archive and change vehicle details, but not change or delete saved entries. Stations log in as its members (createuser --role=%3 NAME).</translation>
    </message>
    <message>
        <source>Baza „%1” nie ma jeszcze tabel archiwum, a użytkownik „%2” nie może ich utworzyć. Właściciel bazy zakłada je raz poleceniem velmora-cli archive setup.</source>
        <translation>The database &quot;%1&quot; has no archive tables yet, and the user &quot;%2&quot; cannot create them. The database&apos;s owner creates them once with the command velmora-cli archive setup.</translation>
    </message>
    <message>
        <source>Użytkownik „%1” nie ma praw do tabel archiwum w bazie „%2”. Właściciel bazy nadaje je roli %3 poleceniem velmora-cli archive setup; stanowisko loguje się jako jej członek.</source>
        <translation>The user &quot;%1&quot; has no rights on the archive tables in the database &quot;%2&quot;. The database&apos;s owner grants them to the role %3 with the command velmora-cli archive setup; a station logs in as its member.</translation>
    </message>
    <message>
        <source>Archiwum ma starszą wersję bazy (%1; ten program używa wersji %2), a użytkownik „%3” nie może jej zmienić: nie zostało zmienione. Właściciel bazy przenosi je do nowej wersji poleceniem velmora-cli archive setup.</source>
        <translation>The archive has an older database version (%1; this program uses version %2), and the user &quot;%3&quot; cannot change it: it was not changed. The database&apos;s owner upgrades it with the command velmora-cli archive setup.</translation>
    </message>
    <message>
        <source>Polecenie archive setup przygotowuje archiwum na serwerze PostgreSQL (--archive postgresql:...); archiwum SQLite zakłada się samo.</source>
        <translation>The command archive setup prepares an archive on a PostgreSQL server (--archive postgresql:...); an SQLite archive creates itself.</translation>
    </message>
</context>
<context>
    <name>velmora::PostgresStore</name>
    <message>
        <source>%1 Wpisy archiwum czekają w pliku %2 i zostaną wysłane, gdy serwer będzie dostępny.</source>
        <translation>%1 The archive entries wait in the file %2 and will be sent when the server is available.</translation>
    </message>
</context>
<context>
    <name>velmora::SqlStore</name>
    <message>
        <source>W archiwum nie ma wpisu nr %1.</source>
        <translation>The archive has no entry no. %1.</translation>
    </message>
    <message>
        <source>W archiwum nie ma instalacji nr %1.</source>
        <translation>The archive has no installation no. %1.</translation>
    </message>
    <message>
        <source>Wiersz %1: pojazd o pilotach i tokenach %2 nie pasuje do żadnego wpisu. Nic nie zostało wczytane.</source>
        <translation>Line %1: the vehicle with the remotes and tokens %2 matches no entry. Nothing was loaded.</translation>
    </message>
    <message>
        <source>Wiersz %1: pojazd „%2” o pilotach i tokenach %3 nie pasuje do żadnego wpisu. Nic nie zostało wczytane.</source>
        <translation>Line %1: the vehicle &quot;%2&quot; with the remotes and tokens %3 matches no entry. Nothing was loaded.</translation>
    </message>
    <message>
        <source>Baza „%1” zawiera tabele, które nie pochodzą z archiwum Velmory; nie została zmieniona.</source>
        <translation>The database &quot;%1&quot; holds tables that do not come from a Velmora archive; it was not changed.</translation>
    </message>
    <message>
        <source>Archiwum zapisał nowszy program (wersja bazy %1, ten program zna wersje do %2): nie zostało otwarte ani zmienione. Zaktualizuj Velmorę.</source>
        <translation>The archive was written by a newer program (database version %1, this program knows versions up to %2): it was neither opened nor changed. Update Velmora.</translation>
    </message>
    <message>
        <source>Archiwum ma nieznaną wersję bazy %1: nie zostało zmienione.</source>
        <translation>The archive has an unknown database version %1: it was not changed.</translation>
    </message>
</context>
<context>
    <name>velmora::SqliteErrorText</name>
    <message>
        <source>błąd odczytu z dysku</source>
        <translation>error reading from the disk</translation>
    </message>
    <message>
        <source>plik bazy jest krótszy, niż powinien</source>
        <translation>the database file is shorter than it should be</translation>
    </message>
    <message>
        <source>błąd zapisu na dysk</source>
        <translation>error writing to the disk</translation>
    </message>
    <message>
        <source>dysk nie potwierdził zapisu</source>
        <translation>the disk did not confirm the write</translation>
    </message>
    <message>
        <source>plik bazy nie przyjmuje zapisu ani blokady</source>
        <translation>the database file accepts neither writing nor locking</translation>
    </message>
    <message>
        <source>nie można otworzyć pliku dziennika bazy</source>
        <translation>the database&apos;s journal file cannot be opened</translation>
    </message>
    <message>
        <source>plik bazy jest tylko do odczytu</source>
        <translation>the database file is read-only</translation>
    </message>
    <message>
        <source>wpis o tym samym kluczu już jest w bazie</source>
        <translation>an entry with the same key is already in the database</translation>
    </message>
    <message>
        <source>brak wymaganej wartości</source>
        <translation>a required value is missing</translation>
    </message>
    <message>
        <source>błąd polecenia bazy</source>
        <translation>database command error</translation>
    </message>
    <message>
        <source>błąd wewnętrzny SQLite</source>
        <translation>internal SQLite error</translation>
    </message>
    <message>
        <source>brak uprawnień dostępu</source>
        <translation>access permission denied</translation>
    </message>
    <message>
        <source>operację przerwano</source>
        <translation>the operation was aborted</translation>
    </message>
    <message>
        <source>baza jest zajęta przez inny program</source>
        <translation>the database is in use by another program</translation>
    </message>
    <message>
        <source>baza jest zablokowana</source>
        <translation>the database is locked</translation>
    </message>
    <message>
        <source>brak pamięci</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>baza nie przyjmuje zapisu: plik, folder albo dysk jest tylko do odczytu</source>
        <translation>the database cannot be written: the file, folder or disk is read-only</translation>
    </message>
    <message>
        <source>błąd odczytu lub zapisu dysku</source>
        <translation>disk read or write error</translation>
    </message>
    <message>
        <source>plik bazy jest uszkodzony</source>
        <translation>the database file is damaged</translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>nie można otworzyć pliku bazy</source>
        <translation>the database file cannot be opened</translation>
    </message>
    <message>
        <source>błąd blokady pliku bazy</source>
        <translation>database file locking error</translation>
    </message>
    <message>
        <source>układ bazy zmienił się w trakcie</source>
        <translation>the database layout changed meanwhile</translation>
    </message>
    <message>
        <source>za duża wartość</source>
        <translation>the value is too large</translation>
    </message>
    <message>
        <source>naruszone ograniczenie danych w bazie</source>
        <translation>a database data constraint was broken</translation>
    </message>
    <message>
        <source>niezgodny typ danych</source>
        <translation>data type mismatch</translation>
    </message>
    <message>
        <source>błędne użycie bazy przez program</source>
        <translation>the program used the database wrongly</translation>
    </message>
    <message>
        <source>system plików nie obsługuje tak dużych plików</source>
        <translation>the file system does not support files this large</translation>
    </message>
    <message>
        <source>brak autoryzacji</source>
        <translation>not authorised</translation>
    </message>
    <message>
        <source>plik nie jest bazą danych</source>
        <translation>the file is not a database</translation>
    </message>
    <message>
        <source>nieznany błąd bazy</source>
        <translation>unknown database error</translation>
    </message>
    <message>
        <source>błąd bazy (%1)</source>
        <translation>database error (%1)</translation>
    </message>
    <message>
        <source>błąd SQLite nr %1</source>
        <translation>SQLite error no. %1</translation>
    </message>
    <message>
        <source>błąd SQLite nr %1 (%2)</source>
        <translation>SQLite error no. %1 (%2)</translation>
    </message>
</context>
<context>
    <name>velmora::SqliteStore</name>
    <message>
        <source>Archiwum „%1” jest zajęte przez inny program (baza zablokowana).</source>
        <translation>The archive &quot;%1&quot; is in use by another program (the database is locked).</translation>
    </message>
    <message>
        <source>Nie można zapisać archiwum „%1”: brak prawa zapisu do pliku albo jego folderu.</source>
        <translation>The archive &quot;%1&quot; cannot be written: no write permission on the file or its folder.</translation>
    </message>
    <message>
        <source>Brak miejsca na dysku dla archiwum „%1”.</source>
        <translation>No disk space left for the archive &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Plik archiwum „%1” jest uszkodzony.</source>
        <translation>The archive file &quot;%1&quot; is damaged.</translation>
    </message>
    <message>
        <source>Błąd odczytu lub zapisu pliku archiwum „%1” (%2).</source>
        <translation>Error reading or writing the archive file &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>Błąd archiwum „%1”: %2</source>
        <translation>Error in the archive &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Plik archiwum „%1” jest uszkodzony i nie można go przenieść: %2</source>
        <translation>The archive file &quot;%1&quot; is damaged and cannot be moved aside: %2</translation>
    </message>
    <message>
        <source>Plik archiwum „%1” był uszkodzony: przeniesiono go do „%2” i założono nowe archiwum.</source>
        <translation>The archive file &quot;%1&quot; was damaged: it was moved to &quot;%2&quot; and a new archive was created.</translation>
    </message>
    <message>
        <source>Sterownik SQLite nie jest dostępny: archiwum nie działa.</source>
        <translation>The SQLite driver is not available: the archive does not work.</translation>
    </message>
    <message>
        <source>„%1” nie jest plikiem: archiwum nie może tam być.</source>
        <translation>&quot;%1&quot; is not a file: the archive cannot be there.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu archiwum „%1”.</source>
        <translation>The archive folder &quot;%1&quot; cannot be created.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku archiwum „%1”.</source>
        <translation>The archive file &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>Nie można założyć nowego archiwum „%1”.</source>
        <translation>A new archive &quot;%1&quot; cannot be created.</translation>
    </message>
</context>
</TS>
