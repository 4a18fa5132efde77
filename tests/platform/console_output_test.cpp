// The standard streams' writer: a console gets whole texts, however the bytes come in pieces;
// a file or pipe gets the bytes unchanged.
#include "platform/console_output.h"

#include <gtest/gtest.h>

#include <QTextStream>

#include <vector>

namespace velmora::testing {
namespace {

// The console's side: every text it was given, in order.
struct FakeConsole {
    std::vector<QString> texts;
    bool failing = false;

    ConsoleOutput::Target target()
    {
        return {[this](const QString& text) {
                    texts.push_back(text);
                    return !failing;
                },
                {}};
    }
};

const QByteArray kPrompt = QStringLiteral("Hasło programowania: ").toUtf8();

TEST(ConsoleOutputTest, ALetterSplitBetweenWritesReachesTheConsoleWhole)
{
    // "ł" is two bytes, "€" three and "𝄞" four: each split at every place it can be.
    const QByteArray text = QStringLiteral("ł€𝄞 Zażółć").toUtf8();
    for (qsizetype split = 1; split < text.size(); ++split) {
        SCOPED_TRACE(split);
        FakeConsole console;
        ConsoleOutput output(console.target());
        ASSERT_TRUE(output.toConsole());
        EXPECT_EQ(output.write(text.left(split)), split);
        EXPECT_EQ(output.write(text.mid(split)), text.size() - split);
        QString shown;
        for (const QString& part : console.texts) {
            EXPECT_FALSE(part.contains(QChar::ReplacementCharacter)) << part.toStdString();
            EXPECT_FALSE(part.isEmpty());
            shown += part;
        }
        EXPECT_EQ(shown, QString::fromUtf8(text));
    }
}

TEST(ConsoleOutputTest, ByteByByteTheConsoleStillShowsThePromptRight)
{
    // The C runtime's unbuffered stderr writes so, one byte at a time.
    FakeConsole console;
    ConsoleOutput output(console.target());
    for (const char byte : kPrompt)
        output.write(&byte, 1);
    QString shown;
    for (const QString& part : console.texts)
        shown += part;
    EXPECT_EQ(shown, QStringLiteral("Hasło programowania: "));
    EXPECT_EQ(console.texts.size(), static_cast<std::size_t>(shown.size()));
}

TEST(ConsoleOutputTest, ATextStreamGivesTheConsoleEachLineWhole)
{
    FakeConsole console;
    ConsoleOutput output(console.target());
    QTextStream stream(&output);
    stream << QStringLiteral("Nie znaleziono centrali alarmowej. ") << QStringLiteral("Podłącz ją.") << Qt::endl;
    stream << QStringLiteral("Zaprogramowano 1 z 1.") << Qt::endl;
    ASSERT_EQ(console.texts.size(), 2u);
    EXPECT_EQ(console.texts[0], QStringLiteral("Nie znaleziono centrali alarmowej. Podłącz ją.\n"));
    EXPECT_EQ(console.texts[1], QStringLiteral("Zaprogramowano 1 z 1.\n"));
}

TEST(ConsoleOutputTest, AFileOrPipeGetsTheBytesAsWritten)
{
    std::vector<QByteArray> written;
    ConsoleOutput output({{}, [&written](QByteArrayView bytes) {
                              written.push_back(bytes.toByteArray());
                              return true;
                          }});
    ASSERT_FALSE(output.toConsole());
    // Half a letter, and bytes that are no UTF-8 at all, pass as they are.
    const QByteArray first = kPrompt.left(4);
    const QByteArray second = kPrompt.mid(4) + QByteArray("\xff\xfe\n", 3);
    EXPECT_EQ(output.write(first), first.size());
    EXPECT_EQ(output.write(second), second.size());
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], first);
    EXPECT_EQ(written[1], second);
}

TEST(ConsoleOutputTest, AWriteTheStreamRefusesIsAFailedWrite)
{
    FakeConsole console;
    console.failing = true;
    ConsoleOutput toConsole(console.target());
    EXPECT_EQ(toConsole.write(kPrompt), -1);

    ConsoleOutput toPipe({{}, [](QByteArrayView) { return false; }});
    EXPECT_EQ(toPipe.write(kPrompt), -1);
}

}  // namespace
}  // namespace velmora::testing
