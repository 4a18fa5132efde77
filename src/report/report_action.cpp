/*
 * Runs the whole export of a report from one call: choose a file, gather the content, date it,
 * write it and tell of a failure. The folder and the last chosen path are kept between calls to
 * fill in the next dialog. The Polish source strings serve both the constants and the functions
 * that translate them.
 */
#include "report/report_action.h"

#include "platform/dialogs.h"
#include "platform/time_source.h"
#include "report/settings_report.h"

#include <utility>

namespace velmora {

namespace {

//: The tool bar's button that writes the settings report.
const char* const kTextSource = QT_TRANSLATE_NOOP("ReportAction", "Raport");
const char* const kHintSource = QT_TRANSLATE_NOOP("ReportAction", "Raport ustawień do pliku PDF");
const char* const kDialogTitleSource = QT_TRANSLATE_NOOP("ReportAction", "Zapisz raport ustawień");
//: The file dialog's filter: a description, "|", its pattern.
const char* const kFilterSource = QT_TRANSLATE_NOOP("ReportAction", "Pliki PDF|*.pdf");

}  // namespace

// These hold the untranslated source, fixed at start-up, while the functions below look the
// translation up at each call.
const QString ReportAction::kText = QString::fromUtf8(kTextSource);
const QString ReportAction::kHint = QString::fromUtf8(kHintSource);
const QString ReportAction::kDialogTitle = QString::fromUtf8(kDialogTitleSource);
const QString ReportAction::kFilter = QString::fromUtf8(kFilterSource);

QString ReportAction::text()
{
    return tr(kTextSource);
}

QString ReportAction::hint()
{
    return tr(kHintSource);
}

QString ReportAction::dialogTitle()
{
    return tr(kDialogTitleSource);
}

QString ReportAction::filter()
{
    return tr(kFilterSource);
}

ReportAction::ReportAction(Dialogs& dialogs, const TimeSource& time, std::function<ReportData()> whatIsShown)
    : dialogs_(dialogs), time_(time), whatIsShown_(std::move(whatIsShown))
{
}

void ReportAction::execute()
{
    FileDialogRequest request;
    request.title = dialogTitle();
    request.filter = filter();
    request.directory = folder_;
    // After the first choice this is the full path, not just a file name.
    request.fileName = lastName_.isEmpty() ? QStringLiteral("raport.pdf") : lastName_;
    request.defaultSuffix = QStringLiteral(".pdf");
    request.confirmOverwrite = true;
    const QString path = dialogs_.saveFileName(request);
    // An empty path ends the call before any content is gathered and leaves the remembered name as
    // it was.
    if (path.isEmpty())
        return;
    // Remembered before writing, so the same path is offered again after a failure.
    lastName_ = path;

    ReportData data = whatIsShown_();
    data.madeAt = time_.now();
    QString error;
    if (!WriteSettingsReport(data, path, &error))
        dialogs_.message(Dialogs::Icon::Error, kErrorTitle, error);
}

}  // namespace velmora
