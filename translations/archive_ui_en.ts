<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::ArchiveSearchForm</name>
    <message>
        <source>Wyszukiwanie</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Od:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Do:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>&amp;Szukaj</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Numer seryjny pilota lub tokenu: cztery cyfry, jak na stronie 7, albo cały numer</source>
        <translation>Serial number of a remote or token: four digits, as on page 7, or the whole number</translation>
    </message>
    <message>
        <source>&amp;Rejestracja:</source>
        <translation>&amp;Registration:</translation>
    </message>
    <message>
        <source>&amp;VIN:</source>
        <translation>&amp;VIN:</translation>
    </message>
    <message>
        <source>&amp;Właściciel:</source>
        <translation>&amp;Owner:</translation>
    </message>
    <message>
        <source>&amp;Notatka:</source>
        <translation>&amp;Note:</translation>
    </message>
    <message>
        <source>Nr &amp;pilota/tokenu:</source>
        <translation>Remote/&amp;token no.:</translation>
    </message>
    <message>
        <source>Numer pilota lub tokenu to liczba, np. 0123.</source>
        <translation>A remote or token number is a number, e.g. 0123.</translation>
    </message>
    <message>
        <source>Data „do” jest wcześniejsza niż data „od”.</source>
        <translation>The &quot;to&quot; date is earlier than the &quot;from&quot; date.</translation>
    </message>
</context>
<context>
    <name>velmora::ArchiveWindow</name>
    <message>
        <source>Zapisz wpis jako plik z ustawieniami</source>
        <translation>Save the entry as a settings file</translation>
    </message>
    <message>
        <source>Pliki ustawień alarmu|*.alm|Wszystkie pliki|*.*</source>
        <extracomment>The file dialog&apos;s filter: a name and its pattern, then the next, separated by &quot;|&quot;.</extracomment>
        <translation>Alarm settings files|*.alm|All files|*.*</translation>
    </message>
    <message>
        <source>Zaznacz dwa wpisy albo podłącz centralę, aby zobaczyć różnice.</source>
        <translation>Select two entries or connect a unit to see the differences.</translation>
    </message>
    <message>
        <source>Podłącz centralę, aby przywrócić na nią ustawienia z wpisu.</source>
        <translation>Connect a unit to restore the entry&apos;s settings to it.</translation>
    </message>
    <message>
        <source>Szukanie w archiwum…</source>
        <translation>Searching the archive…</translation>
    </message>
    <message>
        <source>Wczytywanie danych pojazdu z archiwum…</source>
        <translation>Loading the vehicle details from the archive…</translation>
    </message>
    <message>
        <source>Archiwum jest niedostępne: %1</source>
        <translation>The archive is unavailable: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>An entry by its date and time and its operation.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Różn&amp;ice</source>
        <translation>D&amp;ifferences</translation>
    </message>
    <message>
        <source>Zapisz jako plik .&amp;alm</source>
        <translation>Save as .&amp;alm file</translation>
    </message>
    <message>
        <source>Rap&amp;ort</source>
        <translation>Rep&amp;ort</translation>
    </message>
    <message>
        <source>Przywróć na &amp;centralę…</source>
        <translation>Restore to the &amp;unit…</translation>
    </message>
    <message>
        <source>Archiwum</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Data i godzina</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Stanowisko</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Operacja</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Oprogramowanie</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Rejestracja</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>Zaznacz dwa wpisy (Ctrl+klik), aby porównać je przyciskiem „Różnice”</source>
        <translation>Select two entries (Ctrl+click) to compare them with the &quot;Differences&quot; button</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Piloty i tokeny</source>
        <translation>Remotes and tokens</translation>
    </message>
    <message>
        <source>Różnice</source>
        <translation>Differences</translation>
    </message>
    <message>
        <source>Pojazd</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>Stanowisko: %1</source>
        <translation>Station: %1</translation>
    </message>
    <message>
        <source>Nie znaleziono żadnego wpisu.</source>
        <translation>No entry found.</translation>
    </message>
    <message>
        <source>Pokazano %1 najnowszych wpisów: zawęź wyszukiwanie, aby zobaczyć starsze.</source>
        <translation>The %1 newest entries are shown: narrow the search to see older ones.</translation>
    </message>
    <message>
        <source>Znalezione wpisy: %1</source>
        <translation>Entries found: %1</translation>
    </message>
    <message>
        <source>Zaznaczone dwa wpisy: „Różnice” pokaże, co zmieniło się między nimi.</source>
        <translation>Two entries selected: &quot;Differences&quot; shows what changed between them.</translation>
    </message>
    <message>
        <source>Zaznaczone wpisy: %1. Do porównania zaznacz dwa.</source>
        <translation>Entries selected: %1. Select two to compare them.</translation>
    </message>
    <message>
        <source>Nie wybrano wpisu.</source>
        <translation>No entry selected.</translation>
    </message>
    <message>
        <source>Różnice między dwoma zaznaczonymi wpisami</source>
        <translation>Differences between the two selected entries</translation>
    </message>
    <message>
        <source>Różnice między centralą a wpisem</source>
        <translation>Differences between the unit and the entry</translation>
    </message>
    <message>
        <source>Od wpisu %1 do wpisu %2:</source>
        <translation>From entry %1 to entry %2:</translation>
    </message>
    <message>
        <source>Od centrali do wpisu %1:</source>
        <translation>From the unit to entry %1:</translation>
    </message>
    <message>
        <source>Wpis nie zawiera pamięci centrali.</source>
        <translation>The entry holds no copy of the unit&apos;s memory.</translation>
    </message>
    <message>
        <source>Zapisano plik %1</source>
        <translation>File %1 saved</translation>
    </message>
    <message>
        <source>Tylko ustawienia</source>
        <translation>Settings only</translation>
    </message>
    <message>
        <source>Ustawienia oraz piloty i tokeny</source>
        <translation>Settings, remotes and tokens</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Przywróć na centralę</source>
        <translation>Restore to the unit</translation>
    </message>
    <message>
        <source>Przywrócić na podłączoną centralę wpis %1?

Zmiany pojawią się wśród zmian czekających na zapis; do centrali trafią dopiero po „Zapis”.
Piloty i tokeny z wpisu zastąpią te, które centrala zna teraz.</source>
        <translation>Restore the entry %1 to the connected unit?

The changes will join the changes waiting to be written; they reach the unit only after &quot;Write&quot;.
The remotes and tokens of the entry will replace those the unit knows now.</translation>
    </message>
    <message>
        <source>Zapisano dane pojazdu.</source>
        <translation>Vehicle details saved.</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Usunąć dane osobowe tej instalacji (rejestrację, VIN, właściciela, telefon i notatkę)?
Tego nie można cofnąć. Wpisy serwisowe zostaną.</source>
        <translation>Remove the personal data of this installation (registration, VIN, owner, phone and note)?
This cannot be undone. The service entries stay.</translation>
    </message>
    <message>
        <source>Usunięto dane osobowe.</source>
        <translation>Personal data removed.</translation>
    </message>
</context>
<context>
    <name>velmora::ArchiveWorker</name>
    <message>
        <source>archiwum nie jest ustawione.</source>
        <translation>the archive is not set up.</translation>
    </message>
</context>
<context>
    <name>velmora::EntryTexts</name>
    <message>
        <source>Wpis nie zawiera pamięci centrali.</source>
        <translation>The entry holds no copy of the unit&apos;s memory.</translation>
    </message>
    <message>
        <source>Układ pamięci oprogramowania „%1” jest nieznany: ustawień nie można odczytać.</source>
        <translation>The memory layout of firmware &quot;%1&quot; is unknown: the settings cannot be read.</translation>
    </message>
    <message>
        <source>brak</source>
        <extracomment>No transmitter in this slot.</extracomment>
        <translation>none</translation>
    </message>
    <message>
        <source>co było zapisywane (operacja przerwana, stan centrali nieznany)</source>
        <translation>what was being written (operation interrupted, the unit&apos;s state unknown)</translation>
    </message>
    <message>
        <source>stan po zapisie, gdyby centrala przyjęła wszystko, co zostało wysłane (niepewny)</source>
        <translation>the state after the write, had the unit accepted everything sent (uncertain)</translation>
    </message>
    <message>
        <source>stan centrali po operacji</source>
        <translation>the unit&apos;s state after the operation</translation>
    </message>
    <message>
        <source>stan odczytany z centrali</source>
        <translation>the state read from the unit</translation>
    </message>
    <message>
        <source>stan centrali przed operacją</source>
        <translation>the unit&apos;s state before the operation</translation>
    </message>
    <message>
        <source>%1, %2, stanowisko %3: %4</source>
        <translation>%1, %2, station %3: %4</translation>
    </message>
    <message>
        <source>Pilot %1: %2 → %3</source>
        <extracomment>A slot whose transmitter differs: the slot&apos;s number, what it held before and after.</extracomment>
        <translation>Remote %1: %2 → %3</translation>
    </message>
    <message>
        <source>Token %1: %2 → %3</source>
        <translation>Token %1: %2 → %3</translation>
    </message>
    <message>
        <source>Brak różnic.</source>
        <translation>No differences.</translation>
    </message>
</context>
<context>
    <name>velmora::VehicleForm</name>
    <message>
        <source>Zapisz &amp;dane pojazdu</source>
        <translation>Save vehicle &amp;details</translation>
    </message>
    <message>
        <source>&amp;Usuń dane osobowe</source>
        <translation>&amp;Remove personal data</translation>
    </message>
    <message>
        <source>Usuwa na zawsze rejestrację, VIN, właściciela, telefon i notatkę; wpisy serwisowe zostają</source>
        <translation>Removes the registration, VIN, owner, phone and note for good; the service entries stay</translation>
    </message>
    <message>
        <source>Rejestracja:</source>
        <translation>Registration:</translation>
    </message>
    <message>
        <source>VIN:</source>
        <translation>VIN:</translation>
    </message>
    <message>
        <source>Marka i model:</source>
        <translation>Make and model:</translation>
    </message>
    <message>
        <source>Właściciel:</source>
        <translation>Owner:</translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Notatka:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Nie wybrano wpisu: zaznacz wpis na liście, aby zobaczyć pojazd jego instalacji.</source>
        <translation>No entry selected: select an entry in the list to see its installation&apos;s vehicle.</translation>
    </message>
    <message>
        <source>Wpis nie należy do żadnej instalacji: centrala nie miała zaprogramowanych pilotów ani tokenów.</source>
        <translation>The entry belongs to no installation: the unit had no remotes or tokens programmed.</translation>
    </message>
    <message>
        <source>Instalacja nr %1, ostatni serwis %2; dane osobowe usunięto</source>
        <translation>Installation no. %1, last service %2; personal data removed</translation>
    </message>
    <message>
        <source>Instalacja nr %1; dane osobowe usunięto</source>
        <translation>Installation no. %1; personal data removed</translation>
    </message>
    <message>
        <source>Instalacja nr %1, ostatni serwis %2</source>
        <translation>Installation no. %1, last service %2</translation>
    </message>
    <message>
        <source>Instalacja nr %1</source>
        <translation>Installation no. %1</translation>
    </message>
</context>
</TS>
