#pragma once

#include "report/report_data.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace velmora {

class Dialogs;
class TimeSource;

// The tool bar's "Raport": asks for a PDF file and writes into it the report of what the
// window shows at that moment, dated by the PC's clock. A failure is told in a box.
class ReportAction {
    Q_DECLARE_TR_FUNCTIONS(ReportAction)

public:
    // The texts as written (Polish), and as the window shows them, in its language.
    static const QString kText;
    static const QString kHint;
    static const QString kDialogTitle;
    static const QString kFilter;
    static QString text();
    static QString hint();
    static QString dialogTitle();
    static QString filter();

    // whatIsShown gathers the report's content, everything but its date.
    ReportAction(Dialogs& dialogs, const TimeSource& time, std::function<ReportData()> whatIsShown);

    // The folder the file dialog opens in.
    void setFolder(const QString& folder) { folder_ = folder; }

    void execute();

private:
    Dialogs& dialogs_;
    const TimeSource& time_;
    std::function<ReportData()> whatIsShown_;
    QString folder_;
    QString lastName_;
};

}  // namespace velmora
