/*
 * Carries out the report command: asks for a target file, gathers the content, stamps it with the
 * time and has the PDF written. Content is gathered only after the dialog has closed, so a
 * cancelled dialog costs nothing.
 */
#include "report/report_action.h"

#include "platform/dialogs.h"
#include "platform/time_source.h"
#include "report/settings_report.h"

#include <utility>

namespace velmora {

const QString ReportAction::kText = QStringLiteral("Raport");
const QString ReportAction::kHint = QStringLiteral("Raport ustawień do pliku PDF");
const QString ReportAction::kDialogTitle = QStringLiteral("Zapisz raport ustawień");
const QString ReportAction::kFilter = QStringLiteral("Pliki PDF|*.pdf");

ReportAction::ReportAction(Dialogs& dialogs, const TimeSource& time, std::function<ReportData()> whatIsShown)
    : dialogs_(dialogs), time_(time), whatIsShown_(std::move(whatIsShown))
{
}

void ReportAction::execute()
{
    FileDialogRequest request;
    request.title = kDialogTitle;
    request.filter = kFilter;
    request.directory = folder_;
    request.fileName = lastName_.isEmpty() ? QStringLiteral("raport.pdf") : lastName_;
    request.defaultSuffix = QStringLiteral(".pdf");
    request.confirmOverwrite = true;
    const QString path = dialogs_.saveFileName(request);
    // An empty path means no file was chosen; the name remembered from an earlier report stays.
    if (path.isEmpty())
        return;
    // Remembered before writing, so a failed attempt offers the same path again.
    lastName_ = path;

    ReportData data = whatIsShown_();
    data.madeAt = time_.now();
    QString error;
    if (!WriteSettingsReport(data, path, &error))
        dialogs_.message(Dialogs::Icon::Error, kErrorTitle, error);
}

}  // namespace velmora
