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
    <message>
        <source>wykonano (diff: ustawienia są takie same)</source>
        <translation>done (diff: the settings are the same)</translation>
    </message>
    <message>
        <source>diff: ustawienia się różnią</source>
        <translation>diff: the settings differ</translation>
    </message>
    <message>
        <source>błędne polecenie lub opcje, nieznany wpis archiwum</source>
        <translation>wrong command or options, unknown archive entry</translation>
    </message>
    <message>
        <source>brak centrali (albo nie można jej otworzyć)</source>
        <translation>no unit (or it cannot be opened)</translation>
    </message>
    <message>
        <source>odmowa: stan centrali, blokada albo hasło programowania</source>
        <translation>refused: the unit&apos;s state, a lock or the programming password</translation>
    </message>
    <message>
        <source>centrala nie odpowiada albo została odłączona (po zapisie
     przerwanym w trakcie nie wiadomo, co centrala ma zapisane)</source>
        <translation>the unit does not answer or was unplugged (after a write cut short
     it is not known what the unit holds)</translation>
    </message>
    <message>
        <source>błędny lub nieczytelny plik, ustawienia nie do zapisania,
     archiwum, którego nie można otworzyć</source>
        <translation>a wrong or unreadable file, settings that cannot be written,
     an archive that cannot be opened</translation>
    </message>
    <message>
        <source>centrala obsłużona, ale jej wpisu nie można zachować ani w archiwum,
     ani w pliku wpisów czekających na serwer</source>
        <translation>the unit was served, but its entry can be kept neither in the archive
     nor in the file of entries waiting for the server</translation>
    </message>
    <message>
        <source>Kody wyjścia:</source>
        <translation>Exit codes:</translation>
    </message>
    <message>
        <source>list
  Centrale podłączone do komputera: ścieżka urządzenia, VID:PID, producent,
  produkt i wersja oprogramowania. Dla centrali, której nie można otworzyć,
  podaje przyczynę i sposób naprawy (reguła udev).</source>
        <translation>list
  The units plugged into the computer: device path, VID:PID, manufacturer,
  product and firmware version. For a unit that cannot be opened, the reason
  and how to put it right (a udev rule).</translation>
    </message>
    <message>
        <source>info
  Oprogramowanie i stan centrali (uzbrojona, serwis, blokady) oraz
  nauczone piloty i tokeny.</source>
        <translation>info
  The unit&apos;s firmware and state (armed, service, immobilisation) and its
  taught remotes and tokens.</translation>
    </message>
    <message>
        <source>read PLIK.alm
  Odczytuje ustawienia centrali i zapisuje je do pliku. Wymaga hasła
  programowania. Odczyt trafia do archiwum serwisowego (--archive).</source>
        <translation>read FILE.alm
  Reads the unit&apos;s settings and saves them to a file. Needs the programming
  password. The read goes into the service archive (--archive).</translation>
    </message>
    <message>
        <source>write PLIK.alm [--dry-run] [--all]
  Zapisuje ustawienia z pliku do centrali, po sprawdzeniu jej stanu i kodów.
  Wypisuje ustawienia, które zapis zmieni. Wymaga hasła programowania.
  --dry-run  tylko wypisuje zmiany, niczego nie zapisuje
  --all      ten sam plik do każdej podłączonej centrali, po kolei
             (nie razem z --device)
  Każdy zapis trafia do archiwum serwisowego (--archive).</source>
        <translation>write FILE.alm [--dry-run] [--all]
  Writes the settings of a file to the unit, after checking its state and codes.
  Prints the settings the write will change. Needs the programming password.
  --dry-run  only prints the changes, writes nothing
  --all      the same file to every unit plugged in, one by one
             (not together with --device)
  Every write goes into the service archive (--archive).</translation>
    </message>
    <message>
        <source>show PLIK.alm|--unit [--json]
  Ustawienia z pliku albo z centrali (z hasłem), strona po stronie
  albo jako JSON.</source>
        <translation>show FILE.alm|--unit [--json]
  The settings of a file or of the unit (with the password), page by page
  or as JSON.</translation>
    </message>
    <message>
        <source>diff A B
  Ustawienia, którymi różnią się A i B (plik albo --unit): co zmieniłby zapis B
  do centrali o ustawieniach A, z wartościami sprowadzonymi do zakresów stron.
  Kod wyjścia 1, gdy ustawienia się różnią, 0, gdy są takie same.</source>
        <translation>diff A B
  The settings in which A and B (a file or --unit) differ: what writing B to a
  unit holding the settings of A would change, with values brought into the
  pages&apos; ranges. Exit code 1 when the settings differ, 0 when they are the same.</translation>
    </message>
    <message>
        <source>set PLIK.alm ID=WARTOŚĆ...
  Zmienia ustawienia w pliku, z zakresami i regułami stron programowania.
  ID jak w show --json, np. locks.unlock.a1_ms=1000 anti_theft.active=true
  anti_theft.authorisation=token codes.program=12345
  Kilka ustawień zmienia po kolei, w kolejności stron; czego reguły stron
  nie pozwalają ustawić razem, odrzuca, niczego nie zapisując.</source>
        <translation>set FILE.alm ID=VALUE...
  Changes settings in a file, within the ranges and rules of the programming
  pages. IDs as in show --json, e.g. locks.unlock.a1_ms=1000 anti_theft.active=true
  anti_theft.authorisation=token codes.program=12345
  Several settings are changed one by one, in the order of the pages; what the
  pages&apos; rules do not allow together is refused and nothing is written.</translation>
    </message>
    <message>
        <source>apply PLIK.alm USTAWIENIA.json
  Wpisuje do pliku ustawienia z dokumentu JSON, takiego jak wypisuje show --json
  (wszystkie albo część). Zmienione ustawienia przechodzą przez reguły stron
  programowania jak w set; cały dokument (wszystkie ustawienia), który strony
  mogą pokazać, przyjmuje takim, jaki jest. Nieznane ustawienie albo błędną
  wartość odrzuca, niczego nie zapisując.</source>
        <translation>apply FILE.alm SETTINGS.json
  Puts into a file the settings of a JSON document such as show --json prints
  (all of them or some). Changed settings go through the rules of the
  programming pages as with set; a whole document (every setting) that the pages
  can show is taken as it is. An unknown setting or a wrong value is refused
  and nothing is written.</translation>
    </message>
    <message>
        <source>history [--json|--csv]
  Historia zdarzeń centrali. Wymaga hasła programowania.
  --json  lista zdarzeń: number, time (ISO 8601, czas lokalny), events (lista wejść)
  --csv   UTF-8 z BOM, pola rozdzielone &apos;;&apos;, wiersze zakończone CRLF</source>
        <translation>history [--json|--csv]
  The unit&apos;s event history. Needs the programming password.
  --json  a list of events: number, time (ISO 8601, local time), events (inputs)
  --csv   UTF-8 with a BOM, fields separated by &apos;;&apos;, lines ended by CRLF</translation>
    </message>
    <message>
        <source>remotes
  Nauczone piloty i tokeny.</source>
        <translation>remotes
  The taught remotes and tokens.</translation>
    </message>
    <message>
        <source>report PLIK.alm|--unit RAPORT.pdf
  Raport ustawień w PDF (A4) dla właściciela samochodu i dokumentacji
  warsztatu: centrala, data, ustawienia strona po stronie, przebiegi impulsów,
  piloty i tokeny, historia zdarzeń (z centrali, z hasłem).</source>
        <translation>report FILE.alm|--unit REPORT.pdf
  The settings report as a PDF (A4) for the car&apos;s owner and the workshop&apos;s
  records: the unit, the date, the settings page by page, the pulse trains,
  remotes and tokens, the event history (from the unit, with the password).</translation>
    </message>
    <message>
        <source>Użycie: velmora-cli [opcje] %1</source>
        <translation>Usage: velmora-cli [options] %1</translation>
    </message>
    <message>
        <source>Opcje polecenia: %1

</source>
        <translation>Options of the command: %1

</translation>
    </message>
    <message>
        <source>brak (poza --help)</source>
        <translation>none (besides --help)</translation>
    </message>
    <message>
        <source>Nieznane polecenie &quot;%1&quot;.</source>
        <translation>Unknown command &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Polecenie %1 nie przyjmuje opcji %2.</source>
        <translation>The command %1 does not take the option %2.</translation>
    </message>
    <message>
        <source>Pomoc: velmora-cli %1 --help</source>
        <translation>Help: velmora-cli %1 --help</translation>
    </message>
    <message>
        <source>Opcje --all i --device wykluczają się.</source>
        <translation>The options --all and --device exclude each other.</translation>
    </message>
    <message>
        <source>Opcje --json i --csv wykluczają się.</source>
        <translation>The options --json and --csv exclude each other.</translation>
    </message>
    <message>
        <source>Ostrzeżenie: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>Błąd: archiwum nie przyjęło wpisu z tego uruchomienia, a nie ma go gdzie przechować: centrala została obsłużona, ale wpis przepadł.</source>
        <translation>Error: the archive did not take this run&apos;s entry and there is nowhere to keep it: the unit was served, but the entry is lost.</translation>
    </message>
    <message>
        <source>Błąd: archiwum nie przyjęło %1 wpisów z tego uruchomienia, a nie ma ich gdzie przechować: centrala została obsłużona, ale wpisy przepadły.</source>
        <translation>Error: the archive did not take %1 entries of this run and there is nowhere to keep them: the unit was served, but the entries are lost.</translation>
    </message>
    <message>
        <source>archive list|show|diff|export|restore|backup|import|setup ...
  Archiwum serwisowe: każdy odczyt i zapis centrali (także z velmora-cli)
  jest w nim zapisany z całą pamięcią centrali przed i po.
  archive list [--registration TEKST] [--vin TEKST] [--name TEKST] [--note TEKST]
               [--serial NUMER] [--from RRRR-MM-DD] [--to RRRR-MM-DD] [--limit N] [--json]
      wpisy od najnowszego; teksty pasują w dowolnym miejscu, bez względu na wielkość
      liter; NUMER: numer seryjny pilota albo tokenu (0x... szesnastkowo) albo cztery
      cyfry ze strony 7; daty lokalne, obie włącznie; --json: lista wpisów (id, time,
      station, program, operation, succeeded, outcome, firmware, remotes, tokens,
      installation, registration)
  archive show ID [--json]
      wpis i jego ustawienia strona po stronie; --json: także settings (jak show
      --json), imageBefore i imageAfter (szesnastkowo), vehicle
  archive diff ID [ID2] [--json]
      co zmieniłby zapis ustawień wpisu ID2 do centrali o ustawieniach wpisu ID;
      bez ID2: co zmieniłoby przywrócenie wpisu ID na podłączoną centralę (z hasłem).
      Kod wyjścia 1, gdy ustawienia się różnią, 0, gdy są takie same
  archive export ID PLIK.alm
      pamięć centrali z wpisu (po operacji, jeśli ją zmieniła) jako plik ustawień
  archive restore ID [--records]
      przywraca ustawienia wpisu na podłączoną centralę zwykłym zapisem (z hasłem
      i sprawdzeniem stanu centrali); --records także piloty i tokeny wpisu
  archive backup PLIK
      całe archiwum do pliku (JSON, wpis w wierszu), do przeniesienia na inny komputer;
      ostatni wiersz liczy wpisy i pojazdy i niesie sumę kontrolną (SHA-256) kopii
  archive import PLIK [--unchecked]
      wpisy z kopii; te, które już są w archiwum, pomija. Kopii niepełnej albo
      zmienionej nie wczytuje wcale; --unchecked: także kopię z wcześniejszej wersji,
      bez wiersza zamykającego (nie można sprawdzić, czy jest kompletna)
  archive setup
      archiwum warsztatu na serwerze PostgreSQL, przez właściciela bazy (raz i po
      każdej aktualizacji Velmory): zakłada albo przenosi do nowej wersji tabele
      i daje roli velmora_station prawa stanowiska: dodawać wpisy, czytać archiwum,
      zmieniać dane pojazdów, ale nie zmieniać ani nie usuwać zapisanych wpisów
  --archive sqlite:PLIK|postgresql:POŁĄCZENIE|off  archiwum tego uruchomienia
      (zamiast VELMORA_ARCHIVE i ustawienia BAZA w sekcji [ARCHIWUM] pliku Velmora.ini)</source>
        <translation>archive list|show|diff|export|restore|backup|import|setup ...
  The service archive: every read and write of a unit (from velmora-cli too)
  is kept in it with the unit&apos;s whole memory before and after.
  archive list [--registration TEXT] [--vin TEXT] [--name TEXT] [--note TEXT]
               [--serial NUMBER] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--limit N] [--json]
      entries newest first; texts match anywhere, whatever the case of the
      letters; NUMBER: the serial number of a remote or token (0x... hexadecimal) or
      the four digits of page 7; local dates, both inclusive; --json: a list of entries
      (id, time, station, program, operation, succeeded, outcome, firmware, remotes,
      tokens, installation, registration)
  archive show ID [--json]
      an entry and its settings page by page; --json: also settings (as show
      --json), imageBefore and imageAfter (hexadecimal), vehicle
  archive diff ID [ID2] [--json]
      what writing the settings of entry ID2 to a unit holding those of entry ID
      would change; without ID2: what restoring entry ID onto the unit plugged in
      would change (with the password).
      Exit code 1 when the settings differ, 0 when they are the same
  archive export ID FILE.alm
      the unit&apos;s memory kept in the entry (after the operation, if it changed it)
      as a settings file
  archive restore ID [--records]
      restores the entry&apos;s settings onto the unit plugged in by an ordinary write
      (with the password and the check of the unit&apos;s state); --records also the
      entry&apos;s remotes and tokens
  archive backup FILE
      the whole archive into a file (JSON, an entry a line), to move to another
      computer; the last line counts the entries and vehicles and carries the
      backup&apos;s checksum (SHA-256)
  archive import FILE [--unchecked]
      the entries of a backup; those already in the archive are skipped. A backup
      that is incomplete or changed is not loaded at all; --unchecked: also a backup
      of an earlier version, without its closing line (whether it is complete
      cannot be checked)
  archive setup
      the workshop&apos;s archive on a PostgreSQL server, by the database&apos;s owner (once
      and after every update of Velmora): creates the tables or upgrades them and
      gives the role velmora_station a station&apos;s rights: to add entries, read the
      archive and change vehicle details, but not to change or delete stored entries
  --archive sqlite:FILE|postgresql:CONNECTION|off  the archive of this run
      (instead of VELMORA_ARCHIVE and the setting BAZA in the section [ARCHIWUM] of
      Velmora.ini)</translation>
    </message>
    <message>
        <source>Podaj numer wpisu.</source>
        <translation>Give the number of an entry.</translation>
    </message>
    <message>
        <source>Podaj numer wpisu (i drugiego wpisu albo nic dla centrali).</source>
        <translation>Give the number of an entry (and of a second entry, or nothing for the unit).</translation>
    </message>
    <message>
        <source>Podaj numer wpisu i plik ustawień.</source>
        <translation>Give the number of an entry and a settings file.</translation>
    </message>
    <message>
        <source>Podaj plik kopii archiwum.</source>
        <translation>Give the file of the archive backup.</translation>
    </message>
    <message>
        <source>Podaj polecenie archiwum: list, show, diff, export, restore, backup, import albo setup.</source>
        <translation>Give an archive command: list, show, diff, export, restore, backup, import or setup.</translation>
    </message>
    <message>
        <source>Nieznane polecenie archiwum &quot;%1&quot;.</source>
        <translation>Unknown archive command &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Polecenie archive %1 nie przyjmuje opcji %2.</source>
        <translation>The command archive %1 does not take the option %2.</translation>
    </message>
    <message>
        <source>Polecenie archive %1 nie przyjmuje opcji --device.</source>
        <translation>The command archive %1 does not take the option --device.</translation>
    </message>
    <message>
        <source>Polecenie archive %1 nie przyjmuje opcji --emulated.</source>
        <translation>The command archive %1 does not take the option --emulated.</translation>
    </message>
    <message>
        <source>Polecenie archive %1 nie przyjmuje argumentów.</source>
        <translation>The command archive %1 takes no arguments.</translation>
    </message>
    <message>
        <source>Archiwum jest wyłączone (off); wskaż je opcją --archive.</source>
        <translation>The archive is switched off (off); name one with --archive.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nie jest numerem wpisu archiwum.</source>
        <translation>&quot;%1&quot; is not the number of an archive entry.</translation>
    </message>
    <message>
        <source>Wpis %1: oprogramowanie %2 przechowuje ustawienia w nieznanym układzie pamięci.</source>
        <translation>Entry %1: firmware %2 keeps its settings in an unknown memory layout.</translation>
    </message>
    <message>
        <source>Numer seryjny &quot;%1&quot; nie jest liczbą (dziesiętnie albo 0x... szesnastkowo).</source>
        <translation>The serial number &quot;%1&quot; is not a number (decimal or 0x... hexadecimal).</translation>
    </message>
    <message>
        <source>Data &quot;%1&quot; opcji %2 nie jest datą RRRR-MM-DD.</source>
        <translation>The date &quot;%1&quot; of the option %2 is not a date YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Data --from jest późniejsza niż --to.</source>
        <translation>The date of --from is later than that of --to.</translation>
    </message>
    <message>
        <source>Opcja --limit wymaga liczby dodatniej.</source>
        <translation>The option --limit needs a positive number.</translation>
    </message>
    <message>
        <source>Brak wpisów.</source>
        <translation>No entries.</translation>
    </message>
    <message>
        <source>Oprogramowanie %1 przechowuje ustawienia w nieznanym układzie pamięci.</source>
        <translation>Firmware %1 keeps its settings in an unknown memory layout.</translation>
    </message>
    <message>
        <source>Odczyt ustawień niemożliwy</source>
        <translation>Reading the settings is not possible</translation>
    </message>
    <message>
        <source>Wpis %1 nie zawiera pamięci centrali.</source>
        <translation>Entry %1 holds no memory of the unit.</translation>
    </message>
    <message>
        <source>Zapisano ustawienia wpisu %1 do pliku %2.</source>
        <translation>Saved the settings of entry %1 to the file %2.</translation>
    </message>
    <message>
        <source>Przywrócenie ustawień niemożliwe</source>
        <translation>Restoring the settings is not possible</translation>
    </message>
    <message>
        <source>Zapisano kopię archiwum do pliku %1.</source>
        <translation>Saved the archive backup to the file %1.</translation>
    </message>
    <message>
        <source>Kopię z wcześniejszej wersji Velmory wczytuje archive import --unchecked.</source>
        <translation>A backup from an earlier version of Velmora is loaded by archive import --unchecked.</translation>
    </message>
    <message>
        <source>Ostrzeżenie: kopia %1 nie ma wiersza zamykającego (zapisała ją wcześniejsza wersja Velmory): nie można sprawdzić, czy jest kompletna.</source>
        <translation>Warning: the backup %1 has no closing line (an earlier version of Velmora wrote it): whether it is complete cannot be checked.</translation>
    </message>
    <message>
        <source>Zaimportowano %1, pominięto %2 (już były w archiwum).</source>
        <translation>Imported %1, skipped %2 (already in the archive).</translation>
    </message>
    <message>
        <source>wpis</source>
        <translation>entry</translation>
    </message>
    <message>
        <source>wpisy</source>
        <translation>entries</translation>
    </message>
    <message>
        <source>wpisów</source>
        <translation>entries</translation>
    </message>
    <message>
        <source>Polecenie archive setup przygotowuje archiwum na serwerze PostgreSQL (--archive postgresql:...); archiwum SQLite zakłada się samo.</source>
        <translation>The command archive setup prepares an archive on a PostgreSQL server (--archive postgresql:...); an SQLite archive sets itself up.</translation>
    </message>
    <message>
        <source>niepowodzenie: %1</source>
        <translation>failed: %1</translation>
    </message>
    <message>
        <source>powodzenie</source>
        <translation>succeeded</translation>
    </message>
    <message>
        <source>niepowodzenie</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Operacja</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Oprogramowanie</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Stanowisko</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Rejestracja</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>Piloty i tokeny</source>
        <translation>Remotes and tokens</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Wpis</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Piloty</source>
        <translation>Remotes</translation>
    </message>
    <message>
        <source>Tokeny</source>
        <translation>Tokens</translation>
    </message>
    <message>
        <source>Instalacja</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Numer rejestracyjny</source>
        <translation>Registration number</translation>
    </message>
    <message>
        <source>Marka i model</source>
        <translation>Make and model</translation>
    </message>
    <message>
        <source>Właściciel</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Hasło programowania: </source>
        <translation>Programming password: </translation>
    </message>
    <message>
        <source>&quot;%1&quot; nie ma postaci ID=WARTOŚĆ.</source>
        <translation>&quot;%1&quot; is not of the form ID=VALUE.</translation>
    </message>
    <message>
        <source>Nieznane polecenie w &quot;noReplyTo&quot;: &quot;%1&quot;.</source>
        <translation>Unknown command in &quot;noReplyTo&quot;: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1.
%2</source>
        <translation>The file %1 cannot be read.
%2</translation>
    </message>
    <message>
        <source>Centrala w pliku %1 ma oprogramowanie %2, a nie %3.</source>
        <translation>The unit in the file %1 has firmware %2, not %3.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1.
%2</source>
        <translation>The file %1 cannot be opened.
%2</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1.
To nie jest zwykły plik.</source>
        <translation>The file %1 cannot be opened.
It is not a regular file.</translation>
    </message>
    <message>
        <source>Plik %1 jest za duży (%2 B).</source>
        <translation>The file %1 is too large (%2 B).</translation>
    </message>
    <message>
        <source>Błąd odczytu pliku %1.
%2</source>
        <translation>Error reading the file %1.
%2</translation>
    </message>
    <message>
        <source>Plik %1 jest za duży.</source>
        <translation>The file %1 is too large.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest zwykłym plikiem; nie zostanie zastąpiony.</source>
        <translation>The file %1 is not a regular file; it will not be replaced.</translation>
    </message>
    <message>
        <source>Błąd zapisu pliku %1.</source>
        <translation>Error writing the file %1.</translation>
    </message>
    <message>
        <source>Nie można utworzyć pliku %1.</source>
        <translation>The file %1 cannot be created.</translation>
    </message>
    <message>
        <source>Historia zdarzeń jest pusta.</source>
        <translation>The event history is empty.</translation>
    </message>
    <message>
        <source>Opcja %1 wymaga wartości.</source>
        <translation>The option %1 needs a value.</translation>
    </message>
    <message>
        <source>Opcje:
  --emulated[=WERSJA]      centrala emulowana zamiast prawdziwej (do prób i nauki);
                           WERSJA: %1 (domyślnie)
  --emulated-state PLIK    centrala emulowana, której stan (plik JSON panelu centrali
                           wirtualnej) jest w PLIKU: odczytany na początku, zapisany
                           na końcu; brakujący plik powstaje. Usterki w obiekcie
                           &quot;faults&quot;: &quot;noReplyTo&quot;: &quot;READ&quot; (STATUS, WRITE, MONITOR),
                           &quot;failingWrites&quot;: N
  --device ŚCIEŻKA         centrala, gdy podłączonych jest kilka (ścieżki podaje list)
  --password-stdin         hasło programowania z wejścia standardowego zamiast z terminala
  --archive MIEJSCE        archiwum serwisowe tego uruchomienia (read, write, archive):
                           sqlite:PLIK, postgresql:POŁĄCZENIE albo off (nic nie zapisuje);
                           bez niej VELMORA_ARCHIVE, potem BAZA w [ARCHIWUM] pliku
                           Velmora.ini, potem plik SQLite w folderze danych użytkownika
  --lang pl|en             język programu (zamiast JEZYK w sekcji [PROGRAM] pliku
                           Velmora.ini i języka systemu)
  --help                   pomoc; velmora-cli POLECENIE --help: pomoc polecenia
Polecenie przyjmuje tylko opcje podane w jego pomocy.
</source>
        <translation>Options:
  --emulated[=VERSION]     an emulated unit instead of a real one (to try and learn);
                           VERSION: %1 (the default)
  --emulated-state FILE    an emulated unit whose state (a JSON file of the virtual
                           unit panel) is in FILE: read at the start, written at
                           the end; a missing file is created. Faults in the object
                           &quot;faults&quot;: &quot;noReplyTo&quot;: &quot;READ&quot; (STATUS, WRITE, MONITOR),
                           &quot;failingWrites&quot;: N
  --device PATH            the unit, when several are plugged in (list gives the paths)
  --password-stdin         the programming password from standard input, not the terminal
  --archive PLACE          the service archive of this run (read, write, archive):
                           sqlite:FILE, postgresql:CONNECTION or off (keeps nothing);
                           without it VELMORA_ARCHIVE, then BAZA in [ARCHIWUM] of
                           Velmora.ini, then an SQLite file in the user&apos;s data folder
  --lang pl|en             the program&apos;s language (instead of JEZYK in the section
                           [PROGRAM] of Velmora.ini and the system&apos;s language)
  --help                   help; velmora-cli COMMAND --help: the command&apos;s help
A command takes only the options its help names.
</translation>
    </message>
    <message>
        <source>Opcja --version podana więcej niż raz.</source>
        <translation>The option --version is given more than once.</translation>
    </message>
    <message>
        <source>Opcja --version nie łączy się z innymi argumentami (podano też &quot;%1&quot;).</source>
        <translation>The option --version does not go with other arguments (&quot;%1&quot; is given too).</translation>
    </message>
    <message>
        <source>
Pomoc: velmora-cli --help</source>
        <translation>
Help: velmora-cli --help</translation>
    </message>
    <message>
        <source>Nieznana wersja centrali emulowanej &quot;%1&quot;; znane: %2.</source>
        <translation>Unknown version of the emulated unit &quot;%1&quot;; known: %2.</translation>
    </message>
    <message>
        <source>Nieznana opcja &quot;%1&quot;.</source>
        <translation>Unknown option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Podaj plik albo --unit oraz plik raportu PDF.</source>
        <translation>Give a file or --unit, and the PDF file of the report.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu tymczasowego na raport: %1.</source>
        <translation>A temporary folder for the report cannot be created: %1.</translation>
    </message>
    <message>
        <source>Zapisano raport ustawień do pliku %1.</source>
        <translation>Saved the settings report to the file %1.</translation>
    </message>
    <message>
        <source>Pod %1 nie ma centrali alarmowej.</source>
        <translation>There is no alarm unit at %1.</translation>
    </message>
    <message>
        <source>Podłączonych central jest %1; wybierz jedną opcją --device:</source>
        <translation>%1 units are plugged in; choose one with --device:</translation>
    </message>
    <message>
        <source>hasła nie podano.</source>
        <translation>no password was given.</translation>
    </message>
    <message>
        <source>Hasło programowania: wpisz je na terminalu albo podaj przez --password-stdin.</source>
        <translation>Programming password: type it on the terminal or give it through --password-stdin.</translation>
    </message>
    <message>
        <source>Nie znaleziono centrali alarmowej. %1</source>
        <translation>No alarm unit found. %1</translation>
    </message>
    <message>
        <source>Podłącz centralę do USB.</source>
        <translation>Plug the unit into USB.</translation>
    </message>
    <message>
        <source>Plik %1 jest też plikiem wejściowym polecenia; nie zostanie zastąpiony.</source>
        <translation>The file %1 is also an input of the command; it will not be replaced.</translation>
    </message>
    <message>
        <source>Przerwano (sygnał %1): %2</source>
        <translation>Stopped (signal %1): %2</translation>
    </message>
    <message>
        <source>Nie można otworzyć urządzenia %1: %2</source>
        <translation>The device %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Odczytaj centralę (velmora-cli read PLIK.alm), aby to sprawdzić.</source>
        <translation>Read the unit (velmora-cli read FILE.alm) to check it.</translation>
    </message>
    <message>
        <source>Bez zmian.</source>
        <translation>No changes.</translation>
    </message>
    <message>
        <source>Podaj plik albo --unit.</source>
        <translation>Give a file or --unit.</translation>
    </message>
    <message>
        <source>Podaj dwa pliki (albo plik i --unit).</source>
        <translation>Give two files (or a file and --unit).</translation>
    </message>
    <message>
        <source>Plik %1 jest plikiem stanu centrali emulowanej.</source>
        <translation>The file %1 is the state file of the emulated unit.</translation>
    </message>
    <message>
        <source>Ustawienia bez zmian, ale plik zmieniono: %1 zapisano tak, jak zapisuje je Zapis.</source>
        <translation>The settings are unchanged, but the file was changed: %1 written as Write writes them.</translation>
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
        <source>Podaj plik i co najmniej jedno ID=WARTOŚĆ.</source>
        <translation>Give a file and at least one ID=VALUE.</translation>
    </message>
    <message>
        <source>Podaj plik ustawień i plik JSON.</source>
        <translation>Give a settings file and a JSON file.</translation>
    </message>
    <message>
        <source>  nie można otworzyć: %1</source>
        <translation>  cannot be opened: %1</translation>
    </message>
    <message>
        <source>Lista pilotów i tokenów niemożliwa</source>
        <translation>Listing the remotes and tokens is not possible</translation>
    </message>
    <message>
        <source>Podaj plik, do którego zapisać ustawienia.</source>
        <translation>Give the file to save the settings to.</translation>
    </message>
    <message>
        <source>Odczytano ustawienia centrali; pliku %1 nie zapisano.</source>
        <translation>Read the unit&apos;s settings; the file %1 was not saved.</translation>
    </message>
    <message>
        <source>pliku %1 nie zapisano.</source>
        <translation>the file %1 was not saved.</translation>
    </message>
    <message>
        <source>Odczytano ustawienia centrali do pliku %1.</source>
        <translation>Read the unit&apos;s settings into the file %1.</translation>
    </message>
    <message>
        <source>Zapis nie jest możliwy</source>
        <translation>Writing is not possible</translation>
    </message>
    <message>
        <source>%1, nic nie zapisano (--dry-run)</source>
        <translation>%1, nothing written (--dry-run)</translation>
    </message>
    <message>
        <source>niczego nie zapisano do centrali.</source>
        <translation>nothing was written to the unit.</translation>
    </message>
    <message>
        <source>zapisano, %1</source>
        <translation>written, %1</translation>
    </message>
    <message>
        <source>Podaj plik z ustawieniami do zapisania.</source>
        <translation>Give the file of settings to write.</translation>
    </message>
    <message>
        <source>do %1 i dalszych central niczego nie zapisano.</source>
        <translation>nothing was written to %1 and the units after it.</translation>
    </message>
    <message>
        <source>niepowodzenie (kod %1)</source>
        <translation>failed (code %1)</translation>
    </message>
    <message>
        <source>centrali</source>
        <comment>1 unit</comment>
        <translation>unit</translation>
    </message>
    <message>
        <source>central</source>
        <comment>2-4 units</comment>
        <translation>units</translation>
    </message>
    <message>
        <source>central</source>
        <comment>5 units</comment>
        <translation>units</translation>
    </message>
    <message>
        <source>Sprawdzono %1 z %2, niczego nie zapisano (--dry-run).</source>
        <translation>Checked %1 of %2, nothing written (--dry-run).</translation>
    </message>
    <message>
        <source>Zaprogramowano %1 z %2.</source>
        <translation>Programmed %1 of %2.</translation>
    </message>
    <message>
        <source>uzbrojona</source>
        <comment>the unit&apos;s state</comment>
        <translation>armed</translation>
    </message>
    <message>
        <source>rozbrojona</source>
        <comment>the unit&apos;s state</comment>
        <translation>disarmed</translation>
    </message>
    <message>
        <source>tryb serwisowy</source>
        <translation>service mode</translation>
    </message>
    <message>
        <source>blokada przeciwkradzieżowa nieautoryzowana</source>
        <translation>anti-theft immobilisation not authorised</translation>
    </message>
    <message>
        <source>blokada przeciwkradzieżowa autoryzowana</source>
        <translation>anti-theft immobilisation authorised</translation>
    </message>
    <message>
        <source>blokada antynapadowa nieautoryzowana</source>
        <translation>anti-hijack immobilisation not authorised</translation>
    </message>
    <message>
        <source>blokada antynapadowa autoryzowana</source>
        <translation>anti-hijack immobilisation authorised</translation>
    </message>
    <message>
        <source>Piloty:</source>
        <translation>Remotes:</translation>
    </message>
    <message>
        <source>Tokeny:</source>
        <translation>Tokens:</translation>
    </message>
    <message>
        <source>Przywrócono wpis %1 (%2, piloty i tokeny).</source>
        <translation>Restored entry %1 (%2, remotes and tokens).</translation>
    </message>
    <message>
        <source>Przywrócono wpis %1 (%2).</source>
        <translation>Restored entry %1 (%2).</translation>
    </message>
    <message>
        <source>%1 albo %2</source>
        <comment>the last of a list of firmware versions</comment>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Centrala: %1</source>
        <translation>Unit: %1</translation>
    </message>
    <message>
        <source>Oprogramowanie: %1</source>
        <translation>Firmware: %1</translation>
    </message>
    <message>
        <source>Stan: %1</source>
        <translation>State: %1</translation>
    </message>
</context>
</TS>
