<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::Artwork</name>
    <message>
        <source>serwis alarmów</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <source>Nie można zapisać pliku Velmora.ini.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podłącz centralę, aby przywrócić na nią ustawienia z archiwum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przywrócenie ustawień na centralę wymaga trybu programowania.
Najpierw podaj hasło na stronie „Programowanie”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przywrócenie ustawień z archiwum niemożliwe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia z archiwum czekają na zapis do centrali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia, piloty i tokeny z archiwum czekają na zapis do centrali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>puste miejsce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis usunie z centrali: %1 (przestaną działać).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis pilotów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis pilotów i tokenów z archiwum usunie z centrali:
    %1
Przestaną działać w tym samochodzie.

Zapisać mimo to?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można otworzyć urządzenia %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez numeru wersji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieznany układ pamięci centrali (oprogramowanie %1).
Jej ustawień, pilotów i historii zdarzeń nie pokazano.
Odczytaną pamięć centrali można zapisać do pliku przyciskiem „Zapisz”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1 zostanie wczytany po podłączeniu centrali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podgląd wejść i wyjść alarmu oraz jego stanu pracy w czasie rzeczywistym</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Programowanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista ustawień, które zapis zmieni w centrali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przywraca na stronach ustawienia ostatnio odczytane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Ustawienia centrali będą znane po jej podłączeniu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ProgrammingPage</name>
    <message>
        <source>Podaj hasło dostępu:</source>
        <translation>Enter the access password:</translation>
    </message>
    <message>
        <source>Wpisz hasło</source>
        <translation>Type the password</translation>
    </message>
    <message>
        <source>&amp;1 Hasła</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;2 Zamki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;3 Potwierdzanie i kierunkowskazy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;4 Przeciwkradzież</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;5 Antynapad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;6 Uzbrajanie            </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;7 Piloty i tokeny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;8 Historia zdarzeń</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::UnsavedChanges</name>
    <message>
        <source>Niezapisane zmiany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odrzuć zmiany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przywróć</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis niedokończony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczyt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie teraz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmienione ustawienia (%1) nie zostały zapisane w centrali.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis wymaga podłączonej centrali i trybu programowania.
Zamknąć program bez zapisu?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczyt zastąpi je ustawieniami z centrali. Odrzucić je?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisać ustawienia ze stron do centrali przed zamknięciem programu?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisać je do centrali przed zamknięciem programu?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczyt zastąpi je ustawieniami z centrali.
Zapisać je najpierw do centrali?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po odłączeniu centrali zostały niezapisane zmiany ustawień (%1).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centrala nie ma zmian ustawień (%1), które miał wprowadzić niedokończony zapis.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Odczytać centralę teraz?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Ustawienia centrali będą znane dopiero po odczycie. Odczytać centralę teraz (zmiany na stronach zostaną odrzucone)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przywrócić je na strony jako zmiany do zapisu w tej centrali?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::WindowArchive</name>
    <message>
        <source>Archiwum serwisowe jest wyłączone w tym uruchomieniu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiwum serwisowe: obsłużone centrale, ich ustawienia i piloty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiwum: zaległe wpisy zostały zapisane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij mimo to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie zamykaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie zapisano %1 w archiwum; program wciąż ponawia próbę. Zamknięty teraz, utraci %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wpisu</source>
        <comment>not kept: one</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wpisów</source>
        <comment>not kept: a few</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wpisów</source>
        <comment>not kept: many</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wpis</source>
        <comment>would lose: one</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wpisy</source>
        <comment>would lose: a few</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wpisów</source>
        <comment>would lose: many</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiwum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiwum: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku Velmora.ini.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::WindowToolBar</name>
    <message>
        <source>Otwórz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczyt ustawień alarmu z pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis ustawień alarmu do pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmiana hasła do programowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście z programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Czyszczenie historii zdarzeń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zapis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Odczyt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::texts</name>
    <message>
        <source>Podłącz centralę alarmową do USB.
 
UWAGA!
Jeśli centrala alarmowa będzie zasilana tylko z USB, możliwe jest jedynie programowanie.
Monitoring możliwy tylko z zasilaniem zewnętrznym centrali +12V.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Łączenie z centralą alarmową...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centrala podłączona. Wprowadź kod programowania:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd odczytu z urządzenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczyt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczytano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;6 Uzbrajanie            </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;6 Uzbrajanie i krańcówki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmia&amp;ny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmiany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przy&amp;wróć</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczyt ustawień z pliku niemożliwy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raport ustawień niemożliwy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krótkie wciśnięcie górnego przycisku w pilocie uzbraja system, natomiast dolnego rozbraja system.
Krótkie wciśnięcie górnego przycisku zaraz po uzbrojeniu systemu (podczas &quot;czasu zwłoki&quot;)
odłącza czujnik dodatkowy. Długie wciśnięcie dolnego przycisku wystawia sygnał na kanał dodatkowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krótkie wciśnięcie górnego przycisku uzbraja lub rozbraja system, zależnie od stanu poprzedniego
Krótkie wciśnięcie dolnego przycisku zaraz po uzbrojeniu systemu (podczas &quot;czasu zwłoki&quot;)
odłącza czujnik dodatkowy. Długie wciśnięcie dolnego przycisku wystawia sygnał na kanał dodatkowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programowanie pilotów do centralki.
Należy być w zasięgu radiowym centralki
Wprogramowanie nowego pilota kasuje
wszystkie uprzednio wprogramowane piloty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programowanie tokenów do centralki.
Należy być w zasięgu radiowym centralki
Wprogramowanie nowego tokena kasuje
wszystkie uprzednio wprogramowane tokeny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po czasie zwłoki rozpoczyna się procedura przypominająca o konieczności autoryzacji,
a następnie włącza się syrena na 30 sekund i światła awaryjne do autoryzowania blokady.
Pojazd nie zostaje zatrzymany, natomiast po wyłączeniu stacyjki niemożliwe jest jego ponowne uruchomienie.
Ponowne włączenie stacyjki włącza syrenę na 30 sekund.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UWAGA!
Przy sterowaniu sekwencyjnym kierunkowskazów potrzebny jest konwerter napięcia wyjściowego,
który zamieni pojawiające się napięcie dodatnie +VCC na wyjściu kierunkowskazów
na pojawiającą się masę - GND, ponieważ sterowanie sekwencyjne odbywa się przeważnie masą.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UWAGA
Podgląd stanu wejść, wyjść oraz stanu pracy alarmu i pozostałych parametrów w sposób prawidłowy
jest możliwy tylko i wyłącznie po podłączeniu zasilania do centralki alarmowej.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
