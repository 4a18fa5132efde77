// A unit whose firmware has no memory layout in the application (V1.00) keeps its memory in
// a layout of its own: the window reads it and saves it to a file, but places nothing by the
// map, whatever an earlier unit left in it.
#include "e2e/programming_pages_fixture.h"

#include "settings/settings_file.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace velmora::testing::pages {
namespace {

using emulator::kLayoutV100;

const QString kDecodeRefused = QStringLiteral("Nieznany układ pamięci (V1.00). Ustawień nie pokazano.");
const Strings kReadOnly = {"STATUS", "READ 0/58", "READ 58/58", "READ 116/58", "READ 174/58", "READ 232/24"};

struct RefusedOperation {
    const char* name;
    std::function<void()> run;
    QString notPossible;
};

class UnmappedFirmwareTest : public ProgrammingPagesTest {
protected:
    emulator::EmulatedUnit& connectUnit(const QString& version)
    {
        const int earlier = connections;
        auto& added = addUnit(version);
        backend.plug(added);
        if (!window)
            startWindow();
        EXPECT_TRUE(waitForConnections(earlier + 1));
        unit = &added;
        return added;
    }

    void unplug(emulator::EmulatedUnit& which)
    {
        const int earlier = releases;
        backend.unplug(which);
        ASSERT_TRUE(waitForReleases(earlier + 1));
    }

    bool pagesEnabled(bool enabled) const
    {
        auto* pages = child<QTabWidget>("PageControl2");
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->widget(i)->isEnabled() != enabled)
                return false;
        }
        return true;
    }

    void trigger(const char* action)
    {
        child<QAction>(action)->trigger();
        settle();
    }

    // Runs every operation that places a setting group by the map and checks that each is
    // refused before anything is sent, leaving the unit's memory and DeviceImage alone.
    void expectEveryPlacingOperationRefused(const QString& version)
    {
        const RefusedOperation operations[] = {
            {"B_Zapis", [this] { child<QPushButton>("B_Zapis")->click(); },
             QStringLiteral("Zapis nie jest możliwy")},
            {"ActionZapisDoUrzadzenia",
             [this] { child<QAction>("ActionZapisDoUrzadzenia")->trigger(); },
             QStringLiteral("Zapis nie jest możliwy")},
            {"ActionProgramPilot", [this] { child<QAction>("ActionProgramPilot")->trigger(); },
             QStringLiteral("Programowanie pilotów niemożliwe")},
            {"ActionProgramToken", [this] { child<QAction>("ActionProgramToken")->trigger(); },
             QStringLiteral("Programowanie tokenów niemożliwe")},
            {"ActionKasowaniePilot",
             [this] { child<QAction>("ActionKasowaniePilot")->trigger(); },
             QStringLiteral("Kasowanie pilotów niemożliwe")},
            {"ActionKasowanieToken",
             [this] { child<QAction>("ActionKasowanieToken")->trigger(); },
             QStringLiteral("Kasowanie tokenów niemożliwe")},
            {"ActionKasowanieHistorii",
             [this] { child<QAction>("ActionKasowanieHistorii")->trigger(); },
             QStringLiteral("Skasowanie historii niemożliwe")},
            {"ActionOpeAlarmSettings",
             [this] { child<QAction>("ActionOpeAlarmSettings")->trigger(); },
             QStringLiteral("Odczyt ustawień z pliku niemożliwy")},
            {"ActionRaport", [this] { child<QAction>("ActionRaport")->trigger(); },
             QStringLiteral("Raport ustawień niemożliwy")},
        };
        // A settings file is there to be loaded, should the refusal not come first.
        const QString file = dir.path() + QStringLiteral("/other.alm");
        DeviceImage other;
        other.store(0, OtherMemory());
        ASSERT_TRUE(SaveSettingsFile(file, other, nullptr));

        for (const RefusedOperation& op : operations) {
            SCOPED_TRACE(op.name);
            const Memory unitBefore = unit->memory();
            const Memory imageBefore = image();
            unit->clearWireLog();
            dialogs.shown.clear();
            dialogs.openAnswers = {file};
            dialogs.openRequests.clear();

            op.run();
            settle();

            EXPECT_EQ(Commands(unit->wireLog()), Strings{});
            EXPECT_EQ(unit->memory(), unitBefore);
            EXPECT_EQ(image(), imageBefore);
            EXPECT_TRUE(dialogs.openRequests.empty());
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Warning);
            EXPECT_EQ(dialogs.shown[0].title, kWarningTitle);
            EXPECT_EQ(dialogs.shown[0].text,
                      QStringLiteral("Nieznany układ pamięci centrali (oprogramowanie %1)!\n%2").arg(version, op.notPossible));
            EXPECT_EQ(statusText(), QStringLiteral("Nieznany układ pamięci (%1). %2.").arg(version, op.notPossible));
            EXPECT_EQ(statusColour(), QColor(Qt::red));
        }
    }
};

TEST_F(UnmappedFirmwareTest, FirstInARunItIsReadAndSavedButNothingIsPlacedByTheMap)
{
    auto& old = connectUnit(QStringLiteral("V1.00"));
    // The whole image is read; the decoding, and with it the history listing, is not run.
    EXPECT_EQ(Commands(old.wireLog()), (Strings{"MONITOR 1", "STATUS", "READ 0/58", "READ 58/58", "READ 116/58",
                                                "READ 174/58", "READ 232/24", "MONITOR 1"}));
    EXPECT_EQ(image(), old.memory());
    EXPECT_EQ(statusText(), kDecodeRefused);
    EXPECT_EQ(statusColour(), QColor(Qt::red));
    EXPECT_TRUE(pagesEnabled(false));

    enterProgrammingMode();
    expectEveryPlacingOperationRefused(QStringLiteral("V1.00"));

    // Odczyt still reads the whole image.
    old.memory()[kLayoutV100.armingDelay] = 77;
    old.clearWireLog();
    click("B_Odczyt");
    EXPECT_EQ(Commands(old.wireLog()), kReadOnly);
    EXPECT_EQ(image(), old.memory());
    EXPECT_EQ(statusText(), kDecodeRefused);

    // A settings file gets the image as read, in the unit's own layout.
    const QString path = dir.path() + QStringLiteral("/old.alm");
    dialogs.saveAnswers = {path};
    trigger("ActionSaveAlarmSettings");
    DeviceImage saved;
    ASSERT_EQ(LoadSettingsFile(path, saved).outcome, LoadOutcome::Loaded);
    EXPECT_TRUE(std::ranges::equal(saved.bytes(), old.memory()));
}

TEST_F(UnmappedFirmwareTest, AfterAMappedUnitTheKeptMapIsNotUsedForIt)
{
    auto& mapped = connectUnit(QStringLiteral("V1.61"));
    EXPECT_TRUE(pagesEnabled(true));
    unplug(mapped);

    auto& old = connectUnit(QStringLiteral("V1.00"));
    EXPECT_EQ(window->memoryMap().entries(), MemoryMap::kLayoutV130);
    EXPECT_EQ(image(), old.memory());
    EXPECT_EQ(statusText(), kDecodeRefused);
    EXPECT_TRUE(pagesEnabled(false));

    enterProgrammingMode();
    expectEveryPlacingOperationRefused(QStringLiteral("V1.00"));
}

TEST_F(UnmappedFirmwareTest, AMappedUnitAfterItWorksAsUsual)
{
    auto& old = connectUnit(QStringLiteral("V1.00"));
    unplug(old);

    auto& mapped = connectUnit(QStringLiteral("V1.30"));
    EXPECT_TRUE(pagesEnabled(true));
    EXPECT_EQ(statusText(), QStringLiteral("Odczytano"));
    enterProgrammingMode();
    auto* arming = child<QSpinBox>("SPE_CzasZwlokaPrzyUzbr");
    EXPECT_EQ(arming->value(), 30);
    arming->setValue(45);
    mapped.clearWireLog();
    click("B_Zapis");
    EXPECT_EQ(Commands(mapped.wireLog()), kWrite);
    EXPECT_EQ(statusText(), QStringLiteral("Zapisano"));
    EXPECT_EQ(mapped.memory()[layout::kArmingDelay], 45);
}

// The status line says the settings are not shown, and the window agrees: no page stands with
// values (its controls' defaults, or what an earlier unit showed), but a note that says why,
// and a unit with a layout gets its pages back.
TEST_F(UnmappedFirmwareTest, ItsPagesAreNotShownWithValuesButANoteThatSaysWhy)
{
    const QString note =
        QStringLiteral("Nieznany układ pamięci centrali (oprogramowanie V1.00).\n"
                       "Jej ustawień, pilotów i historii zdarzeń nie pokazano.\n"
                       "Odczytaną pamięć centrali można zapisać do pliku przyciskiem „Zapisz”.");
    for (const bool mappedBefore : {false, true}) {
        SCOPED_TRACE(mappedBefore ? "after a mapped unit" : "first in the run");
        if (mappedBefore) {
            auto& mapped = connectUnit(QStringLiteral("V1.61"));
            enterProgrammingMode();
            EXPECT_TRUE(shown("PageControl2"));
            EXPECT_FALSE(shown("LAB_UstawieniaNieznane"));
            unplug(mapped);
        }
        auto& old = connectUnit(QStringLiteral("V1.00"));
        EXPECT_EQ(statusText(), kDecodeRefused);
        enterProgrammingMode();
        EXPECT_FALSE(shown("PageControl2"));
        ASSERT_TRUE(shown("LAB_UstawieniaNieznane"));
        EXPECT_EQ(child<QLabel>("LAB_UstawieniaNieznane")->text(), note);
        EXPECT_TRUE(shown("B_Odczyt"));
        unplug(old);
        EXPECT_FALSE(shown("LAB_UstawieniaNieznane"));
    }
    connectUnit(QStringLiteral("V1.30"));
    enterProgrammingMode();
    EXPECT_TRUE(shown("PageControl2"));
    EXPECT_FALSE(shown("LAB_UstawieniaNieznane"));
}

TEST_F(UnmappedFirmwareTest, AnEmptyVersionIsNamedAsSuch)
{
    auto& nameless = connectUnit(QString());
    EXPECT_EQ(Commands(nameless.wireLog()).size(), 8u);
    EXPECT_EQ(statusText(), QStringLiteral("Nieznany układ pamięci (bez numeru wersji). Ustawień nie pokazano."));
}

}  // namespace
}  // namespace velmora::testing::pages
