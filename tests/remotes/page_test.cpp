/*
 * Checks the page of remotes and tokens as a laid-out widget: its names and texts, the geometry of
 * rows, groups and buttons, and the actions behind the buttons. The fixture fills the page with
 * long, realistic contents and shows it at a fixed size before each test. Widgets are mostly
 * looked up by object name, so those names are part of what is tested. Sizes are judged against
 * the font in use and not against fixed pixels.
 */
#include "remotes/remotes_page.h"

#include "remotes/remote_records.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

namespace velmora {
namespace {

// The scenario texts as the main window puts them in at start-up.
const QString kScenario1 = QStringLiteral(
    "Krótkie wciśnięcie górnego przycisku w pilocie uzbraja system, natomiast dolnego rozbraja system.\n"
    "Krótkie wciśnięcie górnego przycisku zaraz po uzbrojeniu systemu (podczas \"czasu zwłoki\")\n"
    "odłącza czujnik dodatkowy. Długie wciśnięcie dolnego przycisku wystawia sygnał na kanał dodatkowy");
const QString kScenario2 = QStringLiteral(
    "Krótkie wciśnięcie górnego przycisku uzbraja lub rozbraja system, zależnie od stanu poprzedniego\n"
    "Krótkie wciśnięcie dolnego przycisku zaraz po uzbrojeniu systemu (podczas \"czasu zwłoki\")\n"
    "odłącza czujnik dodatkowy. Długie wciśnięcie dolnego przycisku wystawia sygnał na kanał dodatkowy");

// The widest a row can get: every field at its widest.
const QString kWidestRow = QStringLiteral("4. ")
                           + QString::fromStdString(DescribeRecord(0x0FFFF888, 0xFFFF));

// Page 7 at about the size the main window gives it, with four taught remotes and one token.
class RemotesPageTest : public ::testing::Test {
protected:
    RemotesPageTest()
    {
        page.resize(1030, 450);
        // The scenario texts are put in before the page is shown, so the layout has to make room
        // for their three lines each.
        page.findChild<QLabel*>(QStringLiteral("StaticText2"))->setText(kScenario1);
        page.findChild<QLabel*>(QStringLiteral("StaticText3"))->setText(kScenario2);
        RecordRows rows;
        // Builds a serial from month, day and two running numbers. For k = 0 that is 0x0230A011:
        // month 3 from bit 20 and day 10 from bit 12. For k = 3 it is 0x02619344, with month 6 and
        // day 25.
        for (std::uint32_t k = 0; k < kRecordSlots; ++k) {
            // Made in March..June 2008, on the 10th, 15th, ...
            const std::uint32_t serial = 2u << 24 | (3 + k) << 20 | (10 + 5 * k) << 12 | k << 8 | (0x11 * (k + 1));
            rows.remotes[k] = RowPrefix(static_cast<int>(k) + 1) + DescribeRecord(serial, 1200 + 37 * k);
            rows.tokens[k] = ErasedRowText(static_cast<int>(k) + 1);
        }
        // Replaces the erased text of the last token row, so the layout tests meet one row at its
        // full width.
        rows.tokens[3] = kWidestRow.toStdString();
        page.showRecords(rows);
        page.show();
        // Sets the size again after showing, so that the geometry tests measure a page of 1030 by
        // 450.
        page.resize(1030, 450);
    }

    template <typename T>
    T* child(const QString& name) const
    {
        T* w = page.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    // Geometry in page coordinates.
    QRect onPage(const QWidget* w) const { return QRect(w->mapTo(&page, QPoint(0, 0)), w->size()); }

    // GoogleTest builds a new fixture for each test, so a row or choice changed in one test does
    // not reach the next.
    RemotesPage page;
};

TEST_F(RemotesPageTest, GroupsHeadingsAndRowsCarryTheirNames)
{
    EXPECT_EQ(child<QGroupBox>("GroupBox6")->title(), QStringLiteral("Programowanie pilotów"));
    EXPECT_EQ(child<QGroupBox>("GroupBox7")->title(), QStringLiteral("Programowanie tokenów"));
    EXPECT_EQ(child<QLabel>("Label38")->text(), QStringLiteral("Zaprogramowane piloty:"));
    EXPECT_EQ(child<QLabel>("Label43")->text(), QStringLiteral("Zaprogramowane tokeny:"));
    EXPECT_TRUE(child<QLabel>("Label38")->font().bold());
    EXPECT_TRUE(child<QLabel>("Label43")->font().bold());
    EXPECT_EQ(page.objectName(), QStringLiteral("TabSheet7"));

    const char* const remoteRows[] = {"Label34", "Label35", "Label36", "Label37"};
    const char* const tokenRows[] = {"Label39", "Label40", "Label41", "Label42"};
    for (int k = 1; k <= kRecordSlots; ++k) {
        // Slots count from 1 and the name arrays from 0. Comparing pointers proves that row()
        // returns the very label that carries the name, not one with the same text.
        EXPECT_EQ(page.row(RecordKind::Remote, k), child<QLabel>(remoteRows[k - 1]));
        EXPECT_EQ(page.row(RecordKind::Token, k), child<QLabel>(tokenRows[k - 1]));
        EXPECT_TRUE(page.row(RecordKind::Remote, k)->parentWidget() == child<QGroupBox>("GroupBox6"));
        EXPECT_TRUE(page.row(RecordKind::Token, k)->parentWidget() == child<QGroupBox>("GroupBox7"));
    }
    EXPECT_EQ(page.row(RecordKind::Token, 4)->text(), kWidestRow);
    page.setRow(RecordKind::Token, 4, QStringLiteral("4."));
    EXPECT_EQ(child<QLabel>("Label42")->text(), QStringLiteral("4."));
}

TEST_F(RemotesPageTest, RowsAreFixedWidthSingleLinesThatShowTheWidestRecord)
{
    for (RecordKind kind : {RecordKind::Remote, RecordKind::Token}) {
        for (int k = 1; k <= kRecordSlots; ++k) {
            QLabel* row = page.row(kind, k);
            const QFontMetrics fm(row->font());
            EXPECT_EQ(row->width(), RemotesPage::kRowWidth);
            EXPECT_FALSE(row->wordWrap());
            EXPECT_GE(row->height(), fm.height()) << "row " << k << " clips its line";
            // Rows do not wrap, so a text wider than the fixed width would be cut off at the
            // right.
            EXPECT_LE(fm.horizontalAdvance(kWidestRow), row->width());
            if (k > 1) {
                // The distance between rows is at least kRowStep, but a tall font may stretch it
                // to the line height plus 2 pixels. The lower limits prevent overlap; the upper
                // one keeps the rows from drifting apart.
                const int step = row->y() - page.row(kind, k - 1)->y();
                EXPECT_GE(step, RemotesPage::kRowStep);
                EXPECT_GE(step, page.row(kind, k - 1)->height()) << "rows overlap";
                EXPECT_LE(step, std::max(RemotesPage::kRowStep, fm.height() + 2));
            }
            // Inside its group box, below the heading.
            EXPECT_TRUE(row->parentWidget()->rect().contains(row->geometry()));
        }
        QLabel* heading = page.findChild<QLabel*>(kind == RecordKind::Remote ? "Label38" : "Label43");
        EXPECT_GE(page.row(kind, 1)->y(), heading->geometry().bottom());
    }
}

TEST_F(RemotesPageTest, EverythingFitsThePageWithoutOverlap)
{
    const QRect area = page.rect();
    auto* group6 = child<QGroupBox>("GroupBox6");
    auto* group7 = child<QGroupBox>("GroupBox7");
    EXPECT_TRUE(area.contains(onPage(group6)));
    EXPECT_TRUE(area.contains(onPage(group7)));
    EXPECT_FALSE(onPage(group6).intersects(onPage(group7)));

    auto* scenario = child<QGroupBox>("RAG_PilotScenariusz");
    // geometry() is relative to the parent, so it can be compared directly with the parent's
    // rect(). The two groups above sit in the page and go through onPage instead.
    EXPECT_TRUE(group6->rect().contains(scenario->geometry()));
    for (const char* name : {"StaticText2", "StaticText3"}) {
        auto* text = child<QLabel>(name);
        EXPECT_TRUE(scenario->rect().contains(text->geometry())) << name;
        // The size hint of a label is the room its whole text needs; anything smaller would hide
        // part of a line.
        EXPECT_GE(text->height(), text->sizeHint().height()) << name << " clips its lines";
        EXPECT_GE(text->width(), text->sizeHint().width()) << name << " clips its lines";
    }
    EXPECT_FALSE(child<QLabel>("StaticText2")->geometry().intersects(child<QLabel>("StaticText3")->geometry()));

    for (const char* name : {"BITBTN_ZapisPilot", "BitBtn1"}) {
        auto* button = child<QPushButton>(name);
        EXPECT_TRUE(button->parentWidget()->rect().contains(button->geometry())) << name;
        EXPECT_GE(button->width(), button->sizeHint().width()) << name;
        // Button and row positions are comparable only within one group box, so the button's
        // parent decides whether it is checked against the remote rows or the token rows.
        for (int k = 1; k <= kRecordSlots; ++k)
            EXPECT_FALSE(button->geometry().intersects(page.row(button->parentWidget() == group6 ? RecordKind::Remote
                                                                                                 : RecordKind::Token,
                                                                k)
                                                           ->geometry()));
    }
}

TEST_F(RemotesPageTest, ButtonsAndActions)
{
    struct Case {
        const char* button;
        const char* text;
        QAction* action;
        bool shown;
    };
    // The last column says whether the button is visible and enabled at the start. The two buttons
    // that only erase are hidden, yet they stay connected to their actions.
    const Case cases[] = {
        {"BITBTN_ZapisPilot", "&A Kasowanie/Programowanie", page.actionProgramPilot(), true},
        {"BitBtn1", "&B Kasowanie/Programowanie", page.actionProgramToken(), true},
        {"BITBTN_KasPilot", "&B Kasowanie", page.actionKasowaniePilot(), false},
        {"BitBtn2", "&D Kasowanie", page.actionKasowanieToken(), false},
    };
    for (const Case& c : cases) {
        auto* button = child<QPushButton>(c.button);
        EXPECT_EQ(button->text(), QString::fromUtf8(c.text)) << c.button;
        EXPECT_EQ(c.action->text(), QString::fromUtf8(c.text)) << c.button;
        EXPECT_EQ(button->isVisible(), c.shown) << c.button;
        EXPECT_EQ(button->isEnabled(), c.shown) << c.button;
        // The spy has to exist before the click, since it counts only signals sent after its
        // creation.
        QSignalSpy triggered(c.action, &QAction::triggered);
        button->setEnabled(true);  // as the transfers' enabling does for the hidden ones too
        // click() does nothing on a disabled button but works on a hidden one, so the enabling
        // above is what lets the hidden buttons reach their actions.
        button->click();
        EXPECT_EQ(triggered.count(), 1) << c.button;
        EXPECT_EQ(button->isVisible(), c.shown) << "enabling must not show " << c.button;
    }
    EXPECT_EQ(page.actionProgramPilot()->objectName(), QStringLiteral("ActionProgramPilot"));
    EXPECT_EQ(page.actionProgramToken()->objectName(), QStringLiteral("ActionProgramToken"));
    EXPECT_EQ(page.actionKasowaniePilot()->objectName(), QStringLiteral("ActionKasowaniePilot"));
    EXPECT_EQ(page.actionKasowanieToken()->objectName(), QStringLiteral("ActionKasowanieToken"));
}

TEST_F(RemotesPageTest, ScenarioChoice)
{
    auto* first = child<QRadioButton>("RAG_PilotScenariusz_0");
    auto* second = child<QRadioButton>("RAG_PilotScenariusz_1");
    EXPECT_EQ(first->text(), QStringLiteral("pierwszy scenariusz klawiszy"));
    EXPECT_EQ(second->text(), QStringLiteral("drugi scenariusz klawiszy"));
    EXPECT_FALSE(page.scenarioSecond());

    // Setting the second choice must also clear the first, and the way back is checked too, so
    // that a setter which handles only true would fail.
    page.setScenarioSecond(true);
    EXPECT_TRUE(page.scenarioSecond());
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());

    page.setScenarioSecond(false);
    EXPECT_FALSE(page.scenarioSecond());
    EXPECT_TRUE(first->isChecked());

    // The same choice made by the user: scenarioSecond has to follow the radio button itself and
    // not just the last value set by code.
    second->click();
    EXPECT_TRUE(page.scenarioSecond());
}

}  // namespace
}  // namespace velmora
