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
</context>
</TS>
