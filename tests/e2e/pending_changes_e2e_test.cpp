// What a write will change: edits marked on their pages and tabs, listed by "Zmiany", undone by
// "Przywróć", and gone once Zapis has put them into the unit.
#include "e2e/pending_changes_fixture.h"

#include <QCheckBox>
#include <QTimer>

#include <map>

namespace velmora::testing::pages {
namespace {

class PendingChangesTest : public PendingChangesFixture {
protected:
    // Where every named control of pages 1 to 7 lies in the window; captions by their
    // position only, since a marked caption may take the room kept for its mark.
    std::map<QString, QRect> fieldGeometry() const
    {
        std::map<QString, QRect> out;
        for (int i = 0; i < 7; ++i) {
            for (QWidget* w : tabs()->widget(i)->findChildren<QWidget*>()) {
                const QString name = w->objectName();
                if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
                    continue;
                QRect r(w->mapTo(window.get(), QPoint(0, 0)), w->size());
                if (w->property("settingCaption").isValid())
                    r.setSize(QSize());
                out[name] = r;
            }
        }
        return out;
    }

    // Lays out every page as it is shown.
    void showEveryPage()
    {
        for (int i = 0; i < 7; ++i) {
            tabs()->setCurrentIndex(i);
            settle();
        }
    }

    void editTwoSettings()
    {
        tabs()->setCurrentIndex(1);
        auto* unlockA1 = child<QSpinBox>("SpinEdit1");
        unlockA1->setFocus();
        QTest::keyClick(unlockA1, Qt::Key_Up);
        tabs()->setCurrentIndex(5);
        click("CKB_Dozbrajanie");
        settle();
    }
};

TEST_F(PendingChangesTest, EditsAreMarkedListedRestoredAndGoneOnceWritten)
{
    connectAndEnter();
    const Memory read = image();
    const int unlockA1 = child<QSpinBox>("SpinEdit1")->value();
    const bool rearm = child<QCheckBox>("CKB_Dozbrajanie")->isChecked();
    EXPECT_EQ(tabCounts(), counts({}));
    EXPECT_TRUE(changesListed().isEmpty());

    editTwoSettings();
    EXPECT_EQ(tabCounts(), counts({{2, 1}, {6, 1}}));
    EXPECT_EQ(tabs()->tabBar()->tabData(1).toInt(), 1);
    EXPECT_EQ(tabs()->tabBar()->tabData(0).toInt(), 0);
    EXPECT_EQ(markedCaptions(), (QStringList{QStringLiteral("\u25CF A1 ="),
                                             QStringLiteral("\u25CF ponowne uzbrojenie aktywne")}));
    const QString tak = QStringLiteral("tak"), nie = QStringLiteral("nie");
    EXPECT_EQ(changesListed(),
              (QStringList{QStringLiteral("Impulsy otwórz, A1: %1 ms → %2 ms").arg(unlockA1).arg(unlockA1 + 200),
                           QStringLiteral("ponowne uzbrojenie aktywne: %1 → %2").arg(rearm ? tak : nie, rearm ? nie : tak)}));
    EXPECT_TRUE(unit->wireLog().empty());

    click("B_Przywroc");
    EXPECT_EQ(tabCounts(), counts({}));
    EXPECT_TRUE(markedCaptions().isEmpty());
    EXPECT_TRUE(changesListed().isEmpty());
    EXPECT_EQ(child<QSpinBox>("SpinEdit1")->value(), unlockA1);
    EXPECT_EQ(child<QCheckBox>("CKB_Dozbrajanie")->isChecked(), rearm);
    EXPECT_EQ(image(), read);
    EXPECT_TRUE(unit->wireLog().empty());

    editTwoSettings();
    click("B_Zapis");
    EXPECT_EQ(Commands(unit->wireLog()), kWrite);
    EXPECT_EQ(statusText(), QStringLiteral("Zapisano"));
    EXPECT_EQ(unit->memory()[layout::kUnlockPulses], (unlockA1 + 200) / 200);
    EXPECT_EQ((Word24(unit->memory(), kFlags) & 0x20) != 0, !rearm);
    EXPECT_EQ(tabCounts(), counts({}));
    EXPECT_TRUE(markedCaptions().isEmpty());
    EXPECT_TRUE(changesListed().isEmpty());
}

TEST_F(PendingChangesTest, ValuesThePagesBringIntoRangeOnReadingAreListed)
{
    connectAndEnter();
    Put16(unit->memory(), layout::kAuxPulse, 20000);  // 200000 ms; the page goes up to 99900
    unit->memory()[layout::kArmingDelay] = 2;         // the page starts at 5 s
    click("B_Odczyt");
    ASSERT_EQ(statusText(), QStringLiteral("Odczytano"));
    EXPECT_EQ(tabCounts(), counts({{2, 1}, {6, 1}}));
    EXPECT_EQ(changesListed(), (QStringList{QStringLiteral("Czas impulsu: 200000 ms → 99900 ms"),
                                            QStringLiteral("Czas zwłoki od uzbrojenia: 2 sek. → 5 sek.")}));

    unit->clearWireLog();
    click("B_Zapis");
    EXPECT_EQ(Commands(unit->wireLog()), kWrite);
    EXPECT_EQ(unit->memory()[layout::kAuxPulse] | unit->memory()[layout::kAuxPulse + 1] << 8, 9990);
    EXPECT_EQ(unit->memory()[layout::kArmingDelay], 5);
    EXPECT_TRUE(changesListed().isEmpty());
}

// A slow unit: while Zapis waits for it, the fitter ticks another box. The unit never gets that
// box, so it stays a change; what the pages showed when Zapis started is what the unit holds.
TEST_F(PendingChangesTest, AnEditMadeWhileZapisWaitsStaysPending)
{
    connectAndEnter();
    const std::uint32_t flags = Word24(unit->memory(), kFlags);
    tabs()->setCurrentIndex(5);
    click("CKB_Dozbrajanie");  // before Zapis: part of the write
    auto* boot = child<QCheckBox>("CKB_KanakDBagaznik");
    const bool bootBefore = boot->isChecked();

    unit->setReplyLatencyMs(400);
    QString statusWhenTicked;
    unit->onCommand = [&](int, const emulator::WireEntry& e) {
        if (e.command() != CMD_WRITE || !statusWhenTicked.isEmpty())
            return;
        // While the window waits for the reply to the first write.
        QTimer::singleShot(0, window.get(), [&] {
            statusWhenTicked = statusText();
            boot->click();
        });
    };
    click("B_Zapis");
    unit->onCommand = nullptr;
    ASSERT_EQ(statusWhenTicked, QStringLiteral("Zapis..."));
    ASSERT_EQ(statusText(), QStringLiteral("Zapisano"));
    EXPECT_EQ(Commands(unit->wireLog()), kWrite);
    EXPECT_EQ(Word24(unit->memory(), kFlags), flags ^ 0x20) << "the unit has the rearming box alone";
    EXPECT_EQ(boot->isChecked(), !bootBefore);
    settle();

    const QString caption = boot->property("plainCaption").toString();
    EXPECT_EQ(markedCaptions(), QStringList{QStringLiteral("\u25CF ") + caption});
    int bootPage = 0;
    while (bootPage < 7 && !tabs()->widget(bootPage)->isAncestorOf(boot))
        ++bootPage;
    EXPECT_EQ(tabCounts(), counts({{bootPage + 1, 1}}));
    EXPECT_EQ(changesListed().size(), 1);

    // The next Zapis puts it into the unit.
    unit->setReplyLatencyMs(0);
    unit->clearWireLog();
    click("B_Zapis");
    EXPECT_EQ(Commands(unit->wireLog()), kWrite);
    EXPECT_NE(Word24(unit->memory(), kFlags), flags ^ 0x20);
    EXPECT_TRUE(markedCaptions().isEmpty());
    EXPECT_TRUE(changesListed().isEmpty());
}

// Zapis writes what the pages showed when it was pressed, whenever during it (a unit slow to
// answer the state query that comes first, or either write) the fitter edits: the edit waits,
// marked, for the next Zapis.
TEST_F(PendingChangesTest, AnEditMadeAtAnyMomentOfASlowZapisWaitsForTheNext)
{
    connectAndEnter();
    auto* boot = child<QCheckBox>("CKB_KanakDBagaznik");
    const char* const moments[] = {"STATUS", "WRITE 55/34", "WRITE 55/34 again"};
    for (int report = 1; report <= 3; ++report) {
        SCOPED_TRACE(moments[report - 1]);
        const std::uint32_t flags = Word24(unit->memory(), kFlags);
        tabs()->setCurrentIndex(5);
        click("CKB_Dozbrajanie");  // before Zapis: part of the write
        const bool bootBefore = boot->isChecked();

        unit->setReplyLatencyMs(1500);
        unit->clearWireLog();
        int received = 0;
        unit->onCommand = [&](int, const emulator::WireEntry&) {
            if (++received == report)
                QTimer::singleShot(0, window.get(), [&] { boot->click(); });
        };
        click("B_Zapis");
        unit->onCommand = nullptr;
        unit->setReplyLatencyMs(0);
        ASSERT_EQ(statusText(), QStringLiteral("Zapisano"));
        EXPECT_EQ(Commands(unit->wireLog()), kWrite);
        EXPECT_EQ(Word24(unit->memory(), kFlags), flags ^ 0x20) << "the unit has the rearming box alone";
        EXPECT_EQ(boot->isChecked(), !bootBefore);
        settle();
        EXPECT_EQ(markedCaptions(), QStringList{QStringLiteral("\u25CF ") + boot->property("plainCaption").toString()});
        EXPECT_EQ(changesListed().size(), 1);

        unit->clearWireLog();
        click("B_Zapis");
        EXPECT_EQ(Commands(unit->wireLog()), kWrite);
        EXPECT_EQ(Word24(unit->memory(), kFlags), flags ^ 0x20 ^ 0x10000);
        EXPECT_TRUE(markedCaptions().isEmpty());
        EXPECT_TRUE(changesListed().isEmpty());
    }
}

// The unit still holds what it held before a file was loaded: the file's values that differ
// are what Zapis will change, marked and listed like the fitter's own edits.
TEST_F(PendingChangesTest, ALoadedFileIsComparedWithTheUnit)
{
    connectAndEnter();
    const QStringList pagesOfUnit = pagesShown();
    const QStringList settingsOfUnit = settingsShown();
    const int unlockA1 = child<QSpinBox>("SpinEdit1")->value();
    const Memory other = OtherMemory();
    loadSettingsFile(writeSettingsFile(other));
    ASSERT_TRUE(dialogs.shown.empty());
    ASSERT_NE(pagesShown(), pagesOfUnit);
    EXPECT_TRUE(unit->wireLog().empty());

    const QStringList listed = changesListed();
    EXPECT_TRUE(listed.contains(QStringLiteral("Impulsy otwórz, A1: %1 ms → %2 ms").arg(unlockA1).arg(other[layout::kUnlockPulses] * 200)))
        << listed.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(listed.size(), 10);
    EXPECT_FALSE(markedCaptions().isEmpty());
    for (int page = 1; page <= 7; ++page)
        EXPECT_FALSE(tabCounts()[page - 1].isEmpty()) << "page " << page;

    // Przywróć shows the settings the unit holds (the remote and token rows, which Zapis
    // does not write, keep the file's).
    click("B_Przywroc");
    EXPECT_EQ(settingsShown(), settingsOfUnit);
    EXPECT_TRUE(changesListed().isEmpty());

    // Written, the file's settings are what the unit holds.
    loadSettingsFile(writeSettingsFile(other));
    click("B_Zapis");
    ASSERT_EQ(statusText(), QStringLiteral("Zapisano"));
    for (std::size_t i = kFlags; i < kFlags + kBlockLength; ++i)
        EXPECT_EQ(unit->memory()[i], other[i]) << "byte " << i;
    EXPECT_TRUE(changesListed().isEmpty());
    EXPECT_EQ(tabCounts(), counts({}));
}

// A caption marked bold with a dot keeps the controls beside it where they were, on every page.
TEST_F(PendingChangesTest, MarkingCaptionsMovesNothing)
{
    connectAndEnter();
    showEveryPage();
    const std::map<QString, QRect> before = fieldGeometry();

    loadSettingsFile(writeSettingsFile(OtherMemory()));
    tabs()->setCurrentIndex(1);
    auto* unlockA1 = child<QSpinBox>("SpinEdit1");
    unlockA1->setFocus();
    QTest::keyClick(unlockA1, Qt::Key_Up);
    settle();
    showEveryPage();
    ASSERT_GE(markedCaptions().size(), 10);
    EXPECT_TRUE(markedCaptions().contains(QStringLiteral("\u25CF A1 =")));

    const std::map<QString, QRect> after = fieldGeometry();
    for (const auto& [name, rect] : before) {
        const auto it = after.find(name);
        ASSERT_NE(it, after.end()) << name.toStdString();
        EXPECT_EQ(it->second, rect) << name.toStdString();
    }

    if (const QByteArray out = qgetenv("VELMORA_PICTURES"); !out.isEmpty()) {
        for (int i = 0; i < 7; ++i) {
            tabs()->setCurrentIndex(i);
            settle();
            tabs()->grab().save(QStringLiteral("%1/marked-page%2.png").arg(QString::fromLocal8Bit(out)).arg(i + 1));
        }
    }
}

}  // namespace
}  // namespace velmora::testing::pages
