// What a write will change: edits marked on their pages and tabs, listed by "Zmiany", undone by
// "Przywróć", and gone once Zapis has put them into the unit.
#include "e2e/programming_pages_fixture.h"

#include <QCheckBox>

namespace velmora::testing::pages {
namespace {

class PendingChangesTest : public ProgrammingPagesTest {
protected:
    QTabWidget* tabs() const { return child<QTabWidget>("PageControl2"); }

    // The tool tips of the tabs of pages 1 to 7, where each tells how many settings changed.
    QStringList tabCounts() const
    {
        QStringList out;
        for (int i = 0; i < 7; ++i)
            out << tabs()->tabToolTip(i);
        return out;
    }

    static QStringList counts(std::initializer_list<std::pair<int, int>> pageCounts)
    {
        QStringList out(7);
        for (auto [page, count] : pageCounts)
            out[page - 1] = QStringLiteral("Zmienione ustawienia: %1").arg(count);
        return out;
    }

    // The captions marked as changed, on every programming page.
    QStringList markedCaptions() const
    {
        QStringList out;
        for (int i = 0; i < 7; ++i) {
            for (QWidget* w : tabs()->widget(i)->findChildren<QWidget*>()) {
                if (!w->property("settingCaption").isValid())
                    continue;
                QString text;
                if (auto* label = qobject_cast<QLabel*>(w))
                    text = label->text();
                else if (auto* button = qobject_cast<QAbstractButton*>(w))
                    text = button->text();
                if (text.startsWith(QStringLiteral("\u25CF ")))
                    out << text + (w->font().bold() ? QString() : QStringLiteral(" (not bold)"));
            }
        }
        return out;
    }

    // The change lines of the "Zmiany" box.
    QStringList changesListed()
    {
        dialogs.shown.clear();
        click("B_Zmiany");
        EXPECT_EQ(dialogs.shown.size(), 1u);
        if (dialogs.shown.empty())
            return {};
        EXPECT_EQ(dialogs.shown.back().title, QStringLiteral("Zmiany"));
        QStringList lines;
        for (const QString& line : dialogs.shown.back().text.split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("    ")))
                lines << line.trimmed();
        }
        return lines;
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

}  // namespace
}  // namespace velmora::testing::pages
