// The English translations, loaded as the program would load them, through the code that shows
// each text: the monitoring page, the virtual unit's panel, the HID errors and the report.
#include "emulator/emulated_backend.h"
#include "emulator/emulated_unit.h"
#include "emulator/panel/unit_panel.h"
#include "history/event_names.h"
#include "hid/hidapi_backend.h"
#include "hid/open_error.h"
#include "monitor/monitor_signals.h"
#include "monitor/monitoring_page.h"
#include "monitor/signal_text.h"
#include "monitor/silence_notice.h"
#include "monitor/status_report.h"
#include "platform/manual_time_source.h"
#include "report/report_action.h"
#include "report/settings_report.h"
#include "support/fake_dialogs.h"
#include "support/pdf_tools.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include <cerrno>
#include <functional>
#include <memory>
#include <vector>

namespace velmora::testing {
namespace {

// The English .qm files of these folders installed for one test, and taken away after it, so
// that every other test of the executable reads Polish.
class English : public ::testing::Test {
protected:
    // The test body runs only if this ends without a fatal failure: a failed ASSERT_TRUE returns
    // from SetUp(), and GoogleTest then skips the body but still calls TearDown().
    void SetUp() override
    {
        // The macro holds base names parted by commas, so "a,b" would give two translators. load()
        // tries a name with .qm added when the bare name is not a file.
        for (const QString& name : QString::fromLatin1(VELMORA_ENGLISH_TS).split(QLatin1Char(','))) {
            auto translator = std::make_unique<QTranslator>();
            ASSERT_TRUE(translator->load(name, QStringLiteral(VELMORA_TEST_QM_DIR))) << name.toStdString();
            ASSERT_TRUE(QCoreApplication::installTranslator(translator.get()));
            // The application keeps a plain pointer and takes no ownership. Moving the unique_ptr
            // leaves the QTranslator at the same address, so the pointer just installed stays
            // valid.
            translators_.push_back(std::move(translator));
        }
    }

    // Removes just what reached the vector, so it also cleans up after a SetUp() that stopped
    // halfway. The translators themselves are destroyed later, with the fixture, when the
    // application no longer points to them.
    void TearDown() override
    {
        for (const auto& translator : translators_)
            QCoreApplication::removeTranslator(translator.get());
    }

private:
    // Owners of the installed translators; they have to live at least until TearDown() has removed
    // them.
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

// Reads the caption of a descendant found by class and object name. A missing widget gives a text
// such as "<no LAB_Stan>", which fails the comparison and names what was sought instead of
// crashing on a null pointer.
template <typename T>
QString TextOf(const QWidget& parent, const char* name)
{
    // The search goes through the whole subtree, and both class and name must match: a QLabel's
    // name asked for as a QPushButton finds nothing.
    const T* widget = parent.findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        return QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    // QGroupBox has title() and no text(), so the choice must be made at compile time; with a
    // plain if the branch not taken would not compile.
    if constexpr (std::is_same_v<T, QGroupBox>)
        return widget->title();
    else
        return widget->text();
}

// The text is fetched through a function so that it is read when the case is checked. Lambdas that
// capture by reference need their page or panel alive until ExpectCases() returns.
struct Case {
    const char* what;
    std::function<QString()> shown;
    QString english;
};

// Uses EXPECT_EQ, so one wrong text does not hide those after it; the label in "what" tells which
// case failed.
void ExpectCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(c.shown(), c.english) << c.what;
}

TEST_F(English, MonitoringPageNamesSignalsAndStatesInEnglish)
{
    // The page is built in the test body, hence after SetUp() has installed the translators.
    ManualTimeSource time;
    FakeDialogs dialogs;
    MonitoringPage page(time, dialogs);
    // The state texts a connection starts with come from the decoding, in Polish.
    page.apply(ConnectionResetView());
    // Texts are compared with their shortcut mark, so "&Pause" also fixes P as the shortcut
    // letter.
    ExpectCases({
        {"inputs box", [&] { return TextOf<QGroupBox>(page, "GroupBoxWejscia"); }, QStringLiteral("Inputs")},
        {"line faults box", [&] { return TextOf<QGroupBox>(page, "GroupBoxZwarcia"); },
         QStringLiteral("Short and open-circuit detection")},
        {"working state box", [&] { return TextOf<QGroupBox>(page, "GroupBoxStan"); },
         QStringLiteral("Operating state")},
        {"alarm state text", [&] { return TextOf<QLabel>(page, "LAB_StanAlarmu"); }, QStringLiteral("Alarm state")},
        {"anti-theft text", [&] { return TextOf<QLabel>(page, "LAB_antykradziez"); }, QStringLiteral("Anti-theft")},
        {"relay text", [&] { return TextOf<QLabel>(page, "LAB_przekaznik"); }, QStringLiteral("Immobiliser relay")},
        {"timeline's pause", [&] { return TextOf<QPushButton>(page, "B_PrzebiegPauza"); }, QStringLiteral("&Pause")},
        {"signal caption", [] { return SignalText("krańcówka 1"); }, QStringLiteral("door switch 1")},
        {"signal group", [] { return SignalText("Zwarcia i przerwy"); }, QStringLiteral("Shorts and open circuits")},
        {"decoded state", [] { return SignalText("Stan alarmu - uzbrojony"); }, QStringLiteral("Alarm state - armed")},
        {"silence notice", [] { return SilenceNotice::text(); },
         QStringLiteral("No state from the unit - the lamps show the last one received")},
    });
    // Every row of the timeline has its name and its group in English.
    for (const MonitorSignal& s : MonitorSignals()) {
        // This asks only that the text differs from the Polish one, which is what a missing
        // translation would return. A new signal spelled alike in both languages would fail here.
        EXPECT_NE(SignalCaption(s), QString::fromUtf8(s.caption)) << s.key;
        EXPECT_NE(SignalText(s.group), QString::fromUtf8(s.group)) << s.key;
    }
    // What the page keeps and exports stays as written.
    EXPECT_EQ(SilenceNotice::kText, QStringLiteral("Centrala nie przysyła stanu - lampki pokazują ostatni odebrany stan"));
}

TEST_F(English, VirtualUnitPanelIsInEnglish)
{
    // The panel is declared last and so destroyed first, before the unit, backend, clock and
    // dialogs handed to it.
    ManualTimeSource time;
    FakeDialogs dialogs;
    emulator::EmulatedBackend backend;
    emulator::EmulatedUnit unit(time);
    emulator::UnitPanel panel(unit, backend, time, dialogs);
    // No button is pressed before these reads, so "Unit disarmed" is the state a newly made unit
    // shows.
    ExpectCases({
        {"window title", [&] { return panel.windowTitle(); }, QStringLiteral("Virtual unit")},
        {"arm button", [&] { return TextOf<QPushButton>(panel, "B_Uzbroj"); }, QStringLiteral("Arm")},
        {"plug button", [&] { return TextOf<QPushButton>(panel, "B_Wtyczka"); }, QStringLiteral("Plug into USB")},
        {"state", [&] { return TextOf<QLabel>(panel, "LAB_Stan"); }, QStringLiteral("Unit disarmed")},
        {"transmitters box", [&] { return TextOf<QGroupBox>(panel, "GB_Nadajniki"); },
         QStringLiteral("Remotes and tokens")},
        {"first transmitter", [&] {
             // A missing or empty list gives an empty text, which fails the comparison without
             // touching item 0.
             const auto* list = panel.findChild<QListWidget*>(QStringLiteral("LB_Nadajniki"));
             // section() with fields 0 to 1 keeps the first two words: "Remote no. 5" would become
             // "Remote no.", so what follows them in the row does not matter here.
             return list && list->count() > 0 ? list->item(0)->text().section(QLatin1Char(' '), 0, 1) : QString();
         },
         QStringLiteral("Remote no.")},
    });
}

TEST_F(English, HidErrorsAreInEnglish)
{
    // A start function that reports a failure, so the backend is unavailable on any machine and
    // its reason can be read. The text "no backend" is expected unchanged in the middle of the
    // English sentence.
    const auto failingStart = []() -> std::optional<QString> { return QStringLiteral("no backend"); };
    hid::HidapiBackend broken(nullptr, 10, failingStart);
    // The two forms end differently: with a reason the sentence closes with ": Input/output error"
    // and no full stop, while an empty reason leaves out the colon and ends with a full stop.
    ExpectCases({
        {"open error", [] { return hid::openErrorMessage("/dev/hidraw3", QStringLiteral("Input/output error")); },
         QStringLiteral("Cannot open the device /dev/hidraw3: Input/output error")},
        {"open error without a reason", [] { return hid::openErrorMessage("/dev/hidraw3", QString()); },
         QStringLiteral("Cannot open the device /dev/hidraw3.")},
#ifndef _WIN32
        {"no rights", [] {
             // Keeps the text before the first full stop. The device path has no dot in it, so the
             // cut falls at the end of the first sentence and the advice after it is not compared.
             return hid::openErrorMessage("/dev/hidraw3", EACCES, QString(), QStringLiteral("/opt/velmora")).section(QLatin1Char('.'), 0, 0);
         },
         QStringLiteral("No permission to open the device /dev/hidraw3")},
#endif
        {"library down", [&] { return broken.unavailableReason(); },
         QStringLiteral("The HID library does not work: no backend; units cannot be searched for.")},
    });
}

TEST_F(English, ReportActionIsInEnglish)
{
    ExpectCases({
        {"tool bar text", [] { return ReportAction::text(); }, QStringLiteral("Report")},
        {"hint", [] { return ReportAction::hint(); }, QStringLiteral("Settings report to a PDF file")},
        {"dialog title", [] { return ReportAction::dialogTitle(); }, QStringLiteral("Save the settings report")},
    });
    // The constant is the source text and stays Polish with the translators installed; text() is
    // what gives the translated form.
    EXPECT_EQ(ReportAction::kText, QStringLiteral("Raport"));
}

TEST_F(English, ReportIsWrittenInEnglish)
{
    // The report can be checked only by turning the PDF back into text, so without the tools the
    // test is skipped, not failed.
    if (!HavePdfTools())
        GTEST_SKIP() << "pdftotext and pdftoppm (poppler-utils) are not installed";
    QTemporaryDir dir;
    ReportData data;
    data.product = QStringLiteral("Orvanta");
    data.firmware = QStringLiteral("V1.61");
    data.madeAt = QDateTime(QDate(2026, 3, 14), QTime(9, 5));
    // A history that is present but has no rows, for which the report must say "No events in the
    // history."
    data.history = std::vector<EventRow>{};
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const QString withEvents = dir.filePath(QStringLiteral("events.pdf"));
    QString error;
    // Fatal, because the checks below read the file this call writes.
    ASSERT_TRUE(WriteSettingsReport(data, pdf, &error)) << error.toStdString();
    // If the text cannot be extracted, an empty string is used, and each expected line is then
    // reported as missing.
    const QStringList lines = NormalisedLines(PdfText(pdf).value_or(QString()));
    // contains() on a string list matches whole lines, so "8 Event history" must stand alone on
    // its line, number included.
    for (const QString& line : {QStringLiteral("Alarm unit settings report"), QStringLiteral("Firmware version: V1.61"),
                                QStringLiteral("Programmed remotes"), QStringLiteral("not read"),
                                QStringLiteral("8 Event history"), QStringLiteral("No events in the history.")})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join(QLatin1Char('\n')).toStdString();
    // filter() matches part of a line, which leaves the page total open. Exactly one line may
    // match; "Page 10 of " does not.
    EXPECT_TRUE(lines.filter(QStringLiteral("Page 1 of ")).size() == 1) << lines.join(QLatin1Char('\n')).toStdString();

    // The event list names the inputs that set each event off in English too.
    data.history = std::vector<EventRow>{{1, "08:05   07.02.2009", EventNames(0x09), 168},
                                         {2, "23:55   28.12.2008", EventNames(0x06), 172}};
    ASSERT_TRUE(WriteSettingsReport(data, withEvents, &error)) << error.toStdString();
    // Joined into one string, so the checks below look for parts of lines. A name list wrapped
    // over two lines would not be found.
    const QString events = NormalisedLines(PdfText(withEvents).value_or(QString())).join(QLatin1Char('\n'));
    // 0x09 is 0x01 + 0x08, ignition and auxiliary sensor; 0x06 in the second row is 0x02 + 0x04,
    // the two door switches.
    EXPECT_TRUE(events.contains(QStringLiteral("ignition, auxiliary sensor"))) << events.toStdString();
    EXPECT_TRUE(events.contains(QStringLiteral("door switch 1, door switch 2"))) << events.toStdString();
    // The absence of Polish words would also hold for an empty text, so these two checks count
    // only together with the two above.
    EXPECT_FALSE(events.contains(QStringLiteral("stacyjka"))) << events.toStdString();
    EXPECT_FALSE(events.contains(QStringLiteral("krańcówka"))) << events.toStdString();
}

}  // namespace
}  // namespace velmora::testing
