<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::CodeChecks</name>
    <message>
        <location filename="../src/settings/code_checks.cpp" line="51"/>
        <source>Kody muszą być różne od siebie.</source>
        <translation>The codes must differ from one another.</translation>
    </message>
    <message>
        <location filename="../src/settings/code_checks.cpp" line="52"/>
        <source>Kod nie może być równy &quot;00000&quot;.</source>
        <translation>A code cannot be &quot;00000&quot;.</translation>
    </message>
</context>
<context>
    <name>velmora::EditingRules</name>
    <message>
        <location filename="../src/settings/editing_rules.cpp" line="29"/>
        <source>obecny C1</source>
        <translation>C1 present</translation>
    </message>
    <message>
        <location filename="../src/settings/editing_rules.cpp" line="30"/>
        <source>obecny C2</source>
        <translation>C2 present</translation>
    </message>
    <message>
        <location filename="../src/settings/editing_rules.cpp" line="31"/>
        <source>obecny E2</source>
        <translation>E2 present</translation>
    </message>
    <message>
        <location filename="../src/settings/editing_rules.cpp" line="216"/>
        <source>przy włączonym sterowaniu sekwencyjnym (&quot;signals.turn.sequential&quot;) wykrywanie zwarcia jest wyłączone i wyjście sterowania jest wybrane</source>
        <translation>with sequential control on (&quot;signals.turn.sequential&quot;) short-circuit detection is off and the control output is chosen</translation>
    </message>
    <message>
        <location filename="../src/settings/editing_rules.cpp" line="220"/>
        <location filename="../src/settings/editing_rules.cpp" line="262"/>
        <source>wybór możliwy tylko przy włączonym &quot;%1&quot;</source>
        <translation>can be chosen only while &quot;%1&quot; is on</translation>
    </message>
    <message>
        <location filename="../src/settings/editing_rules.cpp" line="223"/>
        <source>wybranej możliwości nie można odznaczyć, można tylko wybrać inną</source>
        <translation>the chosen item cannot be cleared, only another one chosen</translation>
    </message>
    <message>
        <location filename="../src/settings/editing_rules.cpp" line="226"/>
        <source>jedno z wejść wyzwalania blokady antynapadowej zostaje zawsze zaznaczone</source>
        <translation>one of the anti-hijack trigger inputs always stays ticked</translation>
    </message>
    <message>
        <location filename="../src/settings/editing_rules.cpp" line="229"/>
        <source>pole &quot;%1&quot; włącza oba impulsy pary (co najmniej %2 ms) albo ustawia oba na 0, i wymaga pola &quot;obecny C2&quot;</source>
        <translation>the &quot;%1&quot; box turns on both pulses of the pair (at least %2 ms) or sets both to 0, and needs the &quot;C2 present&quot; box</translation>
    </message>
    <message>
        <location filename="../src/settings/editing_rules.cpp" line="232"/>
        <source>pole &quot;%1&quot; włącza oba impulsy pary (co najmniej %2 ms) albo ustawia oba na 0</source>
        <translation>the &quot;%1&quot; box turns on both pulses of the pair (at least %2 ms) or sets both to 0</translation>
    </message>
    <message>
        <location filename="../src/settings/editing_rules.cpp" line="238"/>
        <source>włączenie blokady wybiera autoryzację kodem</source>
        <translation>turning the immobilisation on chooses authorisation by button code</translation>
    </message>
    <message>
        <location filename="../src/settings/editing_rules.cpp" line="240"/>
        <location filename="../src/settings/editing_rules.cpp" line="280"/>
        <source>strony programowania pokażą tu %1</source>
        <translation>the programming pages will show %1 here</translation>
    </message>
    <message>
        <location filename="../src/settings/editing_rules.cpp" line="272"/>
        <source>trzeba wybrać jedną z możliwości</source>
        <translation>one of the items must be chosen</translation>
    </message>
</context>
<context>
    <name>velmora::SettingTable</name>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="25"/>
        <source>autoryzacja kodem z przycisku</source>
        <translation>authorisation by button code</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="26"/>
        <source>autoryzacja tokenem</source>
        <translation>authorisation by token</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="27"/>
        <source>autoryzacja kodem lub tokenem</source>
        <translation>authorisation by button code or token</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="33"/>
        <source>Zmiana haseł centrali alarmowej</source>
        <translation>Changing the alarm unit&apos;s codes</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="48"/>
        <location filename="../src/settings/setting_table.cpp" line="53"/>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="58"/>
        <source>sek.</source>
        <extracomment>the unit of seconds after a number</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="121"/>
        <source>Impulsy otwórz</source>
        <translation>Unlock pulses</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="122"/>
        <source>Impulsy zamknij</source>
        <translation>Lock pulses</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="123"/>
        <source>Zamykanie po stacyjce</source>
        <translation>Locking on ignition</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="124"/>
        <source>Impuls kanału dodatkowego</source>
        <translation>Auxiliary channel pulse</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="125"/>
        <source>Kierunkowskazy</source>
        <translation>Indicators</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="126"/>
        <source>Ustawianie czasu zwłoki</source>
        <translation>Delay setting</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="127"/>
        <source>Czas zwłoki włączenia blokady</source>
        <translation>Delay before immobilisation</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="128"/>
        <source>Autoryzacja blokady</source>
        <translation>Immobilisation authorisation</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="129"/>
        <source>Wyzwalanie blokady antynapadowej</source>
        <translation>Anti-hijack triggering</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="130"/>
        <source>Ponowne uzbrojenie</source>
        <translation>Re-arming</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="131"/>
        <source>Ustawienia krańcówek</source>
        <translation>Door switch settings</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="132"/>
        <source>masą</source>
        <translation>ground</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="133"/>
        <source>plusem</source>
        <translation>positive</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="138"/>
        <source>Kod wejścia w programowanie przyciskiem</source>
        <translation>Button code for entering programming</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="140"/>
        <source>Kod awaryjnego wyłączenia alarmu</source>
        <translation>Emergency disarm code</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="143"/>
        <source>Kod autoryzacji blokady antynapadowej</source>
        <translation>Anti-hijack authorisation code</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="146"/>
        <source>Kod autoryzacji blokady przeciwkradzieżowej</source>
        <translation>Anti-theft authorisation code</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="167"/>
        <source>zamykanie po stacyjce włączone</source>
        <translation>locking on ignition enabled</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="171"/>
        <source>Czas od włączenia stacyjki</source>
        <translation>Time from ignition on</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="176"/>
        <source>Czas impulsu</source>
        <translation>Pulse time</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="183"/>
        <source>kanał dodatkowy otwiera bagażnik</source>
        <translation>auxiliary channel opens the boot</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="187"/>
        <source>Potwierdzanie uzbrojenia i rozbrojenia</source>
        <translation>Arming and disarming confirmation</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="189"/>
        <source>sygnałem dźwiękowym</source>
        <translation>by sound signal</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="191"/>
        <source>kierunkowskazami</source>
        <translation>by indicators</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="194"/>
        <source>wyłącza wykrywanie zwarcia na kierunkowskazach</source>
        <translation>turns off short-circuit detection on the indicators</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="198"/>
        <source>włącz sterowanie sekwencyjne</source>
        <translation>enable sequential control</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="202"/>
        <source>Wyjście sterowania sekwencyjnego</source>
        <translation>Sequential control output</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="204"/>
        <source>sygnał ciągły na czas działania kierunkowskazów</source>
        <translation>steady signal while the indicators operate</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="206"/>
        <source>250 ms sygnał na zmianę stanu kierunkowskazów</source>
        <translation>250 ms signal on each change of the indicators</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="211"/>
        <source>Blokada przeciwkradzieżowa aktywna</source>
        <translation>Anti-theft immobilisation active</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="218"/>
        <source>Włączenie stacyjki przy aktywnej blokadzie</source>
        <translation>Ignition switched on while immobilised</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="219"/>
        <source>sygnalizacja świetlna i dźwiękowa</source>
        <translation>light and sound signal</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="225"/>
        <source>Blokada antynapadowa aktywna</source>
        <translation>Anti-hijack immobilisation active</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="229"/>
        <source>wejście krańcówki numer 1 (7)</source>
        <translation>door switch input no. 1 (7)</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="233"/>
        <source>wejście krańcówki numer 2 (71)</source>
        <translation>door switch input no. 2 (71)</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="241"/>
        <source>Czas zwłoki przy uzbrajaniu</source>
        <translation>Arming delay</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="242"/>
        <source>Czas zwłoki od uzbrojenia</source>
        <translation>Delay after arming</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="244"/>
        <source>ponowne uzbrojenie aktywne</source>
        <translation>re-arming active</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="247"/>
        <source>Czas ponownego uzbrojenia</source>
        <translation>Re-arming time</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="251"/>
        <source>krańcówka 1 wyzwalana</source>
        <translation>door switch 1 triggered by</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="254"/>
        <source>krańcówka 2 wyzwalana</source>
        <translation>door switch 2 triggered by</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="261"/>
        <source>Piloty</source>
        <translation>Remotes</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="262"/>
        <source>Scenariusz klawiszy</source>
        <translation>Button scenario</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="269"/>
        <source>pierwszy scenariusz klawiszy</source>
        <translation>first button scenario</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="270"/>
        <source>drugi scenariusz klawiszy</source>
        <translation>second button scenario</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="370"/>
        <source>Hasła</source>
        <translation>Codes</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="371"/>
        <source>Zamki</source>
        <translation>Locks</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="372"/>
        <source>Potwierdzanie i kierunkowskazy</source>
        <translation>Confirmation and indicators</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="373"/>
        <source>Przeciwkradzież</source>
        <translation>Anti-theft</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="374"/>
        <source>Antynapad</source>
        <translation>Anti-hijack</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="375"/>
        <source>Uzbrajanie i krańcówki</source>
        <translation>Arming and door switches</translation>
    </message>
    <message>
        <location filename="../src/settings/setting_table.cpp" line="376"/>
        <source>Piloty i tokeny</source>
        <translation>Remotes and tokens</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsFile</name>
    <message>
        <location filename="../src/settings/settings_file.cpp" line="28"/>
        <source>bajt</source>
        <extracomment>a count of bytes, n == 1</extracomment>
        <translation>byte</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_file.cpp" line="30"/>
        <source>bajty</source>
        <extracomment>a count of bytes, 2-4</extracomment>
        <translation>bytes</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_file.cpp" line="32"/>
        <source>bajtów</source>
        <extracomment>a count of bytes, 5 or more</extracomment>
        <translation>bytes</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_file.cpp" line="48"/>
        <source>Nie można otworzyć pliku %1.
To nie jest zwykły plik.</source>
        <translation>Cannot open the file %1.
It is not a regular file.</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_file.cpp" line="54"/>
        <source>Nie można otworzyć pliku %1.
%2</source>
        <translation>Cannot open the file %1.
%2</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_file.cpp" line="64"/>
        <location filename="../src/settings/settings_file.cpp" line="103"/>
        <source>Błąd odczytu pliku %1.
%2</source>
        <translation>Error reading the file %1.
%2</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_file.cpp" line="69"/>
        <source>Nie można otworzyć pliku %1.
Plik nie podaje swojego rozmiaru.</source>
        <translation>Cannot open the file %1.
The file does not give its size.</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_file.cpp" line="82"/>
        <source>Plik %1 nie jest plikiem ustawień alarmu: ma %2, a plik ustawień ma dokładnie %3.
Niczego nie wczytano.</source>
        <translation>The file %1 is not an alarm settings file: it has %2, and a settings file has exactly %3.
Nothing was loaded.</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_file.cpp" line="139"/>
        <source>Nie można utworzyć pliku %1.
%2</source>
        <translation>Cannot create the file %1.
%2</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_file.cpp" line="148"/>
        <location filename="../src/settings/settings_file.cpp" line="157"/>
        <source>Błąd zapisu pliku %1.
%2</source>
        <translation>Error writing the file %1.
%2</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsText</name>
    <message>
        <location filename="../src/settings/settings_text.cpp" line="27"/>
        <source>brak wyboru</source>
        <translation>none chosen</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_text.cpp" line="56"/>
        <source>oczekiwano wartości true albo false</source>
        <translation>expected true or false</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_text.cpp" line="63"/>
        <source>oczekiwano liczby całkowitej</source>
        <translation>expected a whole number</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_text.cpp" line="70"/>
        <source>wartość %1 poza zakresem od %2 do %3 %4</source>
        <translation>value %1 is outside the range %2 to %3 %4</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_text.cpp" line="80"/>
        <source>wartość %1 nie jest wielokrotnością %2 %3</source>
        <translation>value %1 is not a multiple of %2 %3</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_text.cpp" line="98"/>
        <source>oczekiwano jednego z: %1</source>
        <translation>expected one of: %1</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_text.cpp" line="106"/>
        <source>kod to same cyfry, najwyżej 15, w tym najwyżej 5 po zerach wiodących</source>
        <translation>a code is digits only, at most 15, of which at most 5 after the leading zeros</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_text.cpp" line="121"/>
        <source>Ustawienie &quot;%1&quot;: %2</source>
        <translation>Setting &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_text.cpp" line="129"/>
        <source>tak</source>
        <translation>yes</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_text.cpp" line="130"/>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_text.cpp" line="141"/>
        <source>(pusty)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_text.cpp" line="201"/>
        <source>To nie jest JSON: %1 (znak %2).</source>
        <translation>This is not JSON: %1 (character %2).</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_text.cpp" line="206"/>
        <source>Ustawienia w JSON to obiekt z wartością dla każdego ustawienia.</source>
        <translation>Settings in JSON are an object with a value for each setting.</translation>
    </message>
    <message>
        <location filename="../src/settings/settings_text.cpp" line="215"/>
        <source>Nieznane ustawienie &quot;%1&quot;.</source>
        <translation>Unknown setting &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
