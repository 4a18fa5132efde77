// "Raport" on the tool bar: the report of what the window shows, written where the fitter
// says, without a word to the unit.
#include "e2e/programming_pages_fixture.h"

#include "support/pdf_tools.h"

#include <QAction>
#include <QToolBar>

namespace velmora::testing::pages {
namespace {

// Checks the PDF report against what the window shows at that moment, and the state of the command
// that makes it. A test queues the answer of the save dialog, triggers the command, and then reads
// the file's text back through reportLines() to look for the expected lines. The wire log is
// checked as well, since making a report must send the unit nothing. Tests here are skipped when
// the PDF tools are not installed.
class ReportTest : public ProgrammingPagesTest {
protected:
    void SetUp() override
    {
        if (!HavePdfTools())
            GTEST_SKIP() << "pdftotext and pdftoppm (poppler-utils) are not installed";
    }

    QString reportPath() const { return dir.filePath(QStringLiteral("raport.pdf")); }
    QAction* raport() const { return child<QAction>("ActionRaport"); }

    QStringList reportLines() const
    {
        // A report that cannot be read is recorded as a failure but does not stop the test: the
        // empty text yields no match, so the caller's comparisons fail instead of reading an empty
        // optional.
        const std::optional<QString> text = PdfText(reportPath());
        EXPECT_TRUE(text) << "no report in " << reportPath().toStdString();
        return NormalisedLines(text.value_or(QString()));
    }
};

TEST_F(ReportTest, WritesTheUnitItsFirmwareAndThePagesAsTheyShowNowWithoutTalkingToTheUnit)
{
    // Sets the clock the window reads, so the report's date line can be compared as fixed text.
    time.setNow(QDateTime(QDate(2026, 5, 20), QTime(16, 42)));
    connectAndEnter(OtherMemory());
    auto* unlockA1 = child<QSpinBox>("SpinEdit1");
    // An edit not written to the unit, so the report can only show the new value by taking it from
    // the page.
    unlockA1->setValue(unlockA1->value() + 400);
    settle();
    // Read back from the box instead of computed, because a spin box limits what it is given to
    // its range.
    const QString changed = QStringLiteral("Impulsy otwórz, A1: %1 ms").arg(unlockA1->value());

    dialogs.saveAnswers = {reportPath()};
    click("TB_Raport");

    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    const FileDialogRequest& request = dialogs.saveRequests[0];
    EXPECT_EQ(request.filter, QStringLiteral("Pliki PDF|*.pdf"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral(".pdf"));
    EXPECT_EQ(request.directory, window->saveDialogFolder());
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(unit->wireLog().empty());

    const QStringList lines = reportLines();
    QStringList expected = {QStringLiteral("Centrala: Orvanta"), QStringLiteral("Producent: KORVELA"),
                            QStringLiteral("Wersja oprogramowania: V1.61"),
                            QStringLiteral("Data raportu: 20.05.2026 16:42"), changed};
    // Page 7's rows and page 8's list, as the window shows them.
    for (const char* row : {"Label34", "Label35", "Label36", "Label37", "Label39", "Label40", "Label41", "Label42"}) {
        const QString text = NormalisedLines(child<QLabel>(row)->text()).join(QLatin1Char(' '));
        // A row without a record is just its number, such as "3.", and has no space after
        // normalising. The report marks it "(pusty)", giving "3. (pusty)".
        expected << (text.contains(QLatin1Char(' ')) ? text : text + QStringLiteral(" (pusty)"));
    }
    expected << QStringLiteral("8 Historia zdarzeń");
    const QStringList events = historyShown();
    ASSERT_GE(events.size(), 3);
    for (const QString& event : events)
        expected << NormalisedLines(QString(event).replace(QLatin1Char('|'), QLatin1Char(' ')));
    for (const QString& line : expected)
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n in:\n" << lines.join(QLatin1Char('\n')).toStdString();
    // Ensures that the rows compared above include a filled one and not just empty slots.
    EXPECT_TRUE(child<QLabel>("Label34")->text().contains(QLatin1Char(' '))) << "the unit has a taught remote";
}

TEST_F(ReportTest, IsAtHandWhereverSavingSettingsIs)
{
    addUnit(QStringLiteral("V1.61"));
    startWindow();
    const auto same = [this] { return raport()->isEnabled() == child<QAction>("ActionSaveAlarmSettings")->isEnabled(); };
    EXPECT_FALSE(raport()->isEnabled());
    EXPECT_EQ(raport()->toolTip(), QStringLiteral("Raport ustawień do pliku PDF (Ctrl+P)"));
    EXPECT_EQ(raport()->text(), QStringLiteral("Raport"));
    // Right after the save button on the tool bar.
    const QList<QAction*> bar = child<QToolBar>("ToolBar1")->actions();
    // indexOf gives -1 for an action that is not on the bar, and position 0 has no neighbour
    // before it. Either would make the index below invalid.
    ASSERT_GE(bar.indexOf(raport()), 1);
    EXPECT_EQ(bar[bar.indexOf(raport()) - 1], child<QAction>("ActionSaveAlarmSettings"));

    backend.plug(*units.back());
    ASSERT_TRUE(waitForConnections(1));
    EXPECT_TRUE(same());
    // A connection is not enough; the command becomes available with programming mode and is lost
    // again when the unit is unplugged.
    EXPECT_FALSE(raport()->isEnabled());
    enterProgrammingMode();
    EXPECT_TRUE(raport()->isEnabled());
    backend.unplug(*units.back());
    ASSERT_TRUE(waitForReleases(1));
    EXPECT_TRUE(same());
    EXPECT_FALSE(raport()->isEnabled());
}

TEST_F(ReportTest, CancelledWritesNothingAndAFileThatCannotBeMadeIsToldInABox)
{
    connectAndEnter();
    // No answer has been queued, so the dialog counts as cancelled.
    raport()->trigger();
    settle();
    EXPECT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(QFileInfo::exists(reportPath()));

    // The folder "brak" has not been created, so no file can be made in it.
    const QString unreachable = dir.filePath(QStringLiteral("brak/raport.pdf"));
    dialogs.saveAnswers = {unreachable};
    raport()->trigger();
    settle();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Error);
    EXPECT_EQ(dialogs.shown[0].title, kErrorTitle);
    // Just the beginning is compared, which leaves the rest of the message open.
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("Nie można utworzyć pliku %1.").arg(unreachable)))
        << dialogs.shown[0].text.toStdString();
    EXPECT_TRUE(unit->wireLog().empty());
}

}  // namespace
}  // namespace velmora::testing::pages
