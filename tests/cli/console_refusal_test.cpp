// The command line's way of showing a refusal: a box as one warning line on stderr, and a status
// line only where there is no box to say it.
#include "cli/console_dialogs.h"

#include <gtest/gtest.h>

namespace velmora::cli {
namespace {

QString Told(const Refusal& refusal)
{
    QString err;
    QTextStream stream(&err);
    ConsoleDialogs dialogs(stream);
    dialogs.refusal(refusal);
    stream.flush();
    return err;
}

TEST(ConsoleRefusal, TheBoxGoesToStderrAsOneLineAndTheStatusLineOnlyWithoutABox)
{
    EXPECT_EQ(Told({UnitOutcome::NoLayout, QStringLiteral("Nieznany układ!\nZapis nie jest możliwy"),
                    QStringLiteral("Nieznany układ. Zapis nie jest możliwy."), true}),
              QStringLiteral("Ostrzeżenie: Nieznany układ! Zapis nie jest możliwy\n"));
    EXPECT_EQ(Told({UnitOutcome::Armed, QStringLiteral("Alarm!"), QStringLiteral("Alarm."), false}),
              QStringLiteral("Ostrzeżenie: Alarm!\n"));
    EXPECT_EQ(Told({UnitOutcome::NoAnswer, QString(), QStringLiteral("Błąd odczytu z urządzenia"), false}),
              QStringLiteral("Błąd odczytu z urządzenia\n"));
}

}  // namespace
}  // namespace velmora::cli
