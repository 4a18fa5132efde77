#include "cli/console_dialogs.h"

#include <QCoreApplication>

namespace velmora::cli {

void ConsoleDialogs::message(Icon, const QString& title, const QString& text)
{
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The fixed titles are held as written and put in the run's language only when shown, as
    // the window's boxes do; every other title comes translated already.
    const QString shown = title == kErrorTitle || title == kWarningTitle
                              ? QCoreApplication::translate("velmora::Dialogs", title.toUtf8().constData())
                              : title;
    err_ << shown << ": " << oneLine.simplified() << Qt::endl;
}

void ConsoleDialogs::refusal(const Refusal& refusal)
{
    if (!refusal.box.isEmpty())
        message(Icon::Warning, kWarningTitle, refusal.box);
    else if (!refusal.status.isEmpty())
        err_ << refusal.status << Qt::endl;
}

}  // namespace velmora::cli
