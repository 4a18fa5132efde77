/*
 * Prints a message box as one terminal line, collapsing line breaks and repeated whitespace in its
 * text.
 */
#include "cli/console_dialogs.h"

namespace velmora::cli {

void ConsoleDialogs::message(Icon, const QString& title, const QString& text)
{
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    err_ << title << ": " << oneLine.simplified() << Qt::endl;
}

}  // namespace velmora::cli
