#include "cli/console_dialogs.h"

namespace velmora::cli {

void ConsoleDialogs::message(Icon, const QString& title, const QString& text)
{
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    err_ << title << ": " << oneLine.simplified() << Qt::endl;
}

void ConsoleDialogs::refusal(const Refusal& refusal)
{
    if (!refusal.box.isEmpty())
        message(Icon::Warning, kWarningTitle, refusal.box);
    else if (!refusal.status.isEmpty())
        err_ << refusal.status << Qt::endl;
}

}  // namespace velmora::cli
