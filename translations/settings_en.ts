<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::CodeChecks</name>
    <message>
        <source>Kody muszą być różne od siebie.</source>
        <translation>The codes must differ from one another.</translation>
    </message>
    <message>
        <source>Kod nie może być równy &quot;00000&quot;.</source>
        <translation>A code cannot be &quot;00000&quot;.</translation>
    </message>
</context>
<context>
    <name>velmora::EditingRules</name>
    <message>
        <source>obecny C1</source>
        <translation>C1 present</translation>
    </message>
    <message>
        <source>obecny C2</source>
        <translation>C2 present</translation>
    </message>
    <message>
        <source>obecny E2</source>
        <translation>E2 present</translation>
    </message>
    <message>
        <source>przy włączonym sterowaniu sekwencyjnym (&quot;signals.turn.sequential&quot;) wykrywanie zwarcia jest wyłączone i wyjście sterowania jest wybrane</source>
        <translation>with sequential control on (&quot;signals.turn.sequential&quot;) short-circuit detection is off and the control output is chosen</translation>
    </message>
    <message>
        <source>wybór możliwy tylko przy włączonym &quot;%1&quot;</source>
        <translation>can be chosen only while &quot;%1&quot; is on</translation>
    </message>
    <message>
        <source>wybranej możliwości nie można odznaczyć, można tylko wybrać inną</source>
        <translation>the chosen item cannot be cleared, only another one chosen</translation>
    </message>
    <message>
        <source>jedno z wejść wyzwalania blokady antynapadowej zostaje zawsze zaznaczone</source>
        <translation>one of the anti-hijack trigger inputs always stays ticked</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; włącza oba impulsy pary (co najmniej %2 ms) albo ustawia oba na 0, i wymaga pola &quot;obecny C2&quot;</source>
        <translation>the &quot;%1&quot; box turns on both pulses of the pair (at least %2 ms) or sets both to 0, and needs the &quot;C2 present&quot; box</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; włącza oba impulsy pary (co najmniej %2 ms) albo ustawia oba na 0</source>
        <translation>the &quot;%1&quot; box turns on both pulses of the pair (at least %2 ms) or sets both to 0</translation>
    </message>
    <message>
        <source>włączenie blokady wybiera autoryzację kodem</source>
        <translation>turning the immobilisation on chooses authorisation by button code</translation>
    </message>
    <message>
        <source>strony programowania pokażą tu %1</source>
        <translation>the programming pages will show %1 here</translation>
    </message>
    <message>
        <source>trzeba wybrać jedną z możliwości</source>
        <translation>one of the items must be chosen</translation>
    </message>
</context>
<context>
    <name>velmora::SettingTable</name>
    <message>
        <source>autoryzacja kodem z przycisku</source>
        <translation>authorisation by button code</translation>
    </message>
    <message>
        <source>autoryzacja tokenem</source>
        <translation>authorisation by token</translation>
    </message>
    <message>
        <source>autoryzacja kodem lub tokenem</source>
        <translation>authorisation by button code or token</translation>
    </message>
    <message>
        <source>Zmiana haseł centrali alarmowej</source>
        <translation>Changing the alarm unit&apos;s codes</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>sek.</source>
        <extracomment>the unit of seconds after a number</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Impulsy otwórz</source>
        <translation>Unlock pulses</translation>
    </message>
    <message>
        <source>Impulsy zamknij</source>
        <translation>Lock pulses</translation>
    </message>
    <message>
        <source>Zamykanie po stacyjce</source>
        <translation>Locking on ignition</translation>
    </message>
    <message>
        <source>Impuls kanału dodatkowego</source>
        <translation>Auxiliary channel pulse</translation>
    </message>
    <message>
        <source>Kierunkowskazy</source>
        <translation>Indicators</translation>
    </message>
    <message>
        <source>Ustawianie czasu zwłoki</source>
        <translation>Delay setting</translation>
    </message>
    <message>
        <source>Czas zwłoki włączenia blokady</source>
        <translation>Delay before immobilisation</translation>
    </message>
    <message>
        <source>Autoryzacja blokady</source>
        <translation>Immobilisation authorisation</translation>
    </message>
    <message>
        <source>Wyzwalanie blokady antynapadowej</source>
        <translation>Anti-hijack triggering</translation>
    </message>
    <message>
        <source>Ponowne uzbrojenie</source>
        <translation>Re-arming</translation>
    </message>
    <message>
        <source>Ustawienia krańcówek</source>
        <translation>Door switch settings</translation>
    </message>
    <message>
        <source>masą</source>
        <translation>ground</translation>
    </message>
    <message>
        <source>plusem</source>
        <translation>positive</translation>
    </message>
    <message>
        <source>Kod wejścia w programowanie przyciskiem</source>
        <translation>Button code for entering programming</translation>
    </message>
    <message>
        <source>Kod awaryjnego wyłączenia alarmu</source>
        <translation>Emergency disarm code</translation>
    </message>
    <message>
        <source>Kod autoryzacji blokady antynapadowej</source>
        <translation>Anti-hijack authorisation code</translation>
    </message>
    <message>
        <source>Kod autoryzacji blokady przeciwkradzieżowej</source>
        <translation>Anti-theft authorisation code</translation>
    </message>
    <message>
        <source>zamykanie po stacyjce włączone</source>
        <translation>locking on ignition enabled</translation>
    </message>
    <message>
        <source>Czas od włączenia stacyjki</source>
        <translation>Time from ignition on</translation>
    </message>
    <message>
        <source>Czas impulsu</source>
        <translation>Pulse time</translation>
    </message>
    <message>
        <source>kanał dodatkowy otwiera bagażnik</source>
        <translation>auxiliary channel opens the boot</translation>
    </message>
    <message>
        <source>Potwierdzanie uzbrojenia i rozbrojenia</source>
        <translation>Arming and disarming confirmation</translation>
    </message>
    <message>
        <source>sygnałem dźwiękowym</source>
        <translation>by sound signal</translation>
    </message>
    <message>
        <source>kierunkowskazami</source>
        <translation>by indicators</translation>
    </message>
    <message>
        <source>wyłącza wykrywanie zwarcia na kierunkowskazach</source>
        <translation>turns off short-circuit detection on the indicators</translation>
    </message>
    <message>
        <source>włącz sterowanie sekwencyjne</source>
        <translation>enable sequential control</translation>
    </message>
    <message>
        <source>Wyjście sterowania sekwencyjnego</source>
        <translation>Sequential control output</translation>
    </message>
    <message>
        <source>sygnał ciągły na czas działania kierunkowskazów</source>
        <translation>steady signal while the indicators operate</translation>
    </message>
    <message>
        <source>250 ms sygnał na zmianę stanu kierunkowskazów</source>
        <translation>250 ms signal on each change of the indicators</translation>
    </message>
    <message>
        <source>Blokada przeciwkradzieżowa aktywna</source>
        <translation>Anti-theft immobilisation active</translation>
    </message>
    <message>
        <source>Włączenie stacyjki przy aktywnej blokadzie</source>
        <translation>Ignition switched on while immobilised</translation>
    </message>
    <message>
        <source>sygnalizacja świetlna i dźwiękowa</source>
        <translation>light and sound signal</translation>
    </message>
    <message>
        <source>Blokada antynapadowa aktywna</source>
        <translation>Anti-hijack immobilisation active</translation>
    </message>
    <message>
        <source>wejście krańcówki numer 1 (7)</source>
        <translation>door switch input no. 1 (7)</translation>
    </message>
    <message>
        <source>wejście krańcówki numer 2 (71)</source>
        <translation>door switch input no. 2 (71)</translation>
    </message>
    <message>
        <source>Czas zwłoki przy uzbrajaniu</source>
        <translation>Arming delay</translation>
    </message>
    <message>
        <source>Czas zwłoki od uzbrojenia</source>
        <translation>Delay after arming</translation>
    </message>
    <message>
        <source>ponowne uzbrojenie aktywne</source>
        <translation>re-arming active</translation>
    </message>
    <message>
        <source>Czas ponownego uzbrojenia</source>
        <translation>Re-arming time</translation>
    </message>
    <message>
        <source>krańcówka 1 wyzwalana</source>
        <translation>door switch 1 triggered by</translation>
    </message>
    <message>
        <source>krańcówka 2 wyzwalana</source>
        <translation>door switch 2 triggered by</translation>
    </message>
    <message>
        <source>Piloty</source>
        <translation>Remotes</translation>
    </message>
    <message>
        <source>Scenariusz klawiszy</source>
        <translation>Button scenario</translation>
    </message>
    <message>
        <source>pierwszy scenariusz klawiszy</source>
        <translation>first button scenario</translation>
    </message>
    <message>
        <source>drugi scenariusz klawiszy</source>
        <translation>second button scenario</translation>
    </message>
    <message>
        <source>Hasła</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>Zamki</source>
        <translation>Locks</translation>
    </message>
    <message>
        <source>Potwierdzanie i kierunkowskazy</source>
        <translation>Confirmation and indicators</translation>
    </message>
    <message>
        <source>Przeciwkradzież</source>
        <translation>Anti-theft</translation>
    </message>
    <message>
        <source>Antynapad</source>
        <translation>Anti-hijack</translation>
    </message>
    <message>
        <source>Uzbrajanie i krańcówki</source>
        <translation>Arming and door switches</translation>
    </message>
    <message>
        <source>Piloty i tokeny</source>
        <translation>Remotes and tokens</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsFile</name>
    <message>
        <source>bajt</source>
        <extracomment>a count of bytes, n == 1</extracomment>
        <translation>byte</translation>
    </message>
    <message>
        <source>bajty</source>
        <extracomment>a count of bytes, 2-4</extracomment>
        <translation>bytes</translation>
    </message>
    <message>
        <source>bajtów</source>
        <extracomment>a count of bytes, 5 or more</extracomment>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1.
To nie jest zwykły plik.</source>
        <translation>Cannot open the file %1.
It is not a regular file.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1.
%2</source>
        <translation>Cannot open the file %1.
%2</translation>
    </message>
    <message>
        <source>Błąd odczytu pliku %1.
%2</source>
        <translation>Error reading the file %1.
%2</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1.
Plik nie podaje swojego rozmiaru.</source>
        <translation>Cannot open the file %1.
The file does not give its size.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest plikiem ustawień alarmu: ma %2, a plik ustawień ma dokładnie %3.
Niczego nie wczytano.</source>
        <translation>The file %1 is not an alarm settings file: it has %2, and a settings file has exactly %3.
Nothing was loaded.</translation>
    </message>
    <message>
        <source>Nie można utworzyć pliku %1.
%2</source>
        <translation>Cannot create the file %1.
%2</translation>
    </message>
    <message>
        <source>Błąd zapisu pliku %1.
%2</source>
        <translation>Error writing the file %1.
%2</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsText</name>
    <message>
        <source>brak wyboru</source>
        <translation>none chosen</translation>
    </message>
    <message>
        <source>oczekiwano wartości true albo false</source>
        <translation>expected true or false</translation>
    </message>
    <message>
        <source>oczekiwano liczby całkowitej</source>
        <translation>expected a whole number</translation>
    </message>
    <message>
        <source>wartość %1 poza zakresem od %2 do %3 %4</source>
        <translation>value %1 is outside the range %2 to %3 %4</translation>
    </message>
    <message>
        <source>wartość %1 nie jest wielokrotnością %2 %3</source>
        <translation>value %1 is not a multiple of %2 %3</translation>
    </message>
    <message>
        <source>oczekiwano jednego z: %1</source>
        <translation>expected one of: %1</translation>
    </message>
    <message>
        <source>kod to same cyfry, najwyżej 15, w tym najwyżej 5 po zerach wiodących</source>
        <translation>a code is digits only, at most 15, of which at most 5 after the leading zeros</translation>
    </message>
    <message>
        <source>Ustawienie &quot;%1&quot;: %2</source>
        <translation>Setting &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>tak</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>(pusty)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>To nie jest JSON: %1 (znak %2).</source>
        <translation>This is not JSON: %1 (character %2).</translation>
    </message>
    <message>
        <source>Ustawienia w JSON to obiekt z wartością dla każdego ustawienia.</source>
        <translation>Settings in JSON are an object with a value for each setting.</translation>
    </message>
    <message>
        <source>Nieznane ustawienie &quot;%1&quot;.</source>
        <translation>Unknown setting &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>velmora::WritePlan</name>
    <message>
        <source>zmiana</source>
        <translation>change</translation>
    </message>
    <message>
        <source>zmiany</source>
        <translation>changes</translation>
    </message>
    <message>
        <source>zmian</source>
        <translation>changes</translation>
    </message>
</context>
</TS>
