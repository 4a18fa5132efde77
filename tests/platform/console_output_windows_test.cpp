// The standard streams on Windows: a console is written with WriteConsoleW, whole texts in its
// own characters; anything else (a pipe, a file) gets the UTF-8 bytes. The console functions
// are stood in for, so that no console is needed.
#include "platform/console_output_windows.h"

#include <gtest/gtest.h>

#include <QTemporaryFile>

#include <cstdio>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

HANDLE const kConsole = reinterpret_cast<HANDLE>(0x1234);
HANDLE const kPipe = reinterpret_cast<HANDLE>(0x5678);

std::vector<std::wstring> consoleTexts;
DWORD mostAtOnce = 0;  // the console takes no more characters in one call, as a real one may

BOOL WINAPI getMode(HANDLE handle, LPDWORD mode)
{
    if (handle != kConsole)
        return FALSE;
    *mode = ENABLE_PROCESSED_OUTPUT;
    return TRUE;
}

BOOL WINAPI writeConsole(HANDLE handle, const VOID* text, DWORD length, LPDWORD written, LPVOID)
{
    if (handle != kConsole)
        return FALSE;
    const DWORD taken = mostAtOnce != 0 && length > mostAtOnce ? mostAtOnce : length;
    consoleTexts.emplace_back(static_cast<const wchar_t*>(text), taken);
    *written = taken;
    return TRUE;
}

class ConsoleOutputWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        consoleTexts.clear();
        mostAtOnce = 0;
    }
};

TEST_F(ConsoleOutputWindowsTest, AConsoleGetsThePromptAsOneWideText)
{
    ConsoleOutput output(StreamTarget(kConsole, stderr, getMode, writeConsole));
    ASSERT_TRUE(output.toConsole());
    for (const char byte : QStringLiteral("Hasło programowania: ").toUtf8())
        output.write(&byte, 1);
    std::wstring shown;
    for (const std::wstring& part : consoleTexts)
        shown += part;
    EXPECT_EQ(shown, L"Has\u0142o programowania: ");

    consoleTexts.clear();
    output.write(QStringLiteral("Zażółć gęślą jaźń\n").toUtf8());
    ASSERT_EQ(consoleTexts.size(), 1u);
    EXPECT_EQ(consoleTexts[0], L"Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144\n");
}

TEST_F(ConsoleOutputWindowsTest, AConsoleTakingPartsGetsTheRestAndNoHalfLetter)
{
    mostAtOnce = 3;
    ConsoleOutput output(StreamTarget(kConsole, stderr, getMode, writeConsole));
    const QString text = QStringLiteral("ąę𝄞ół");
    EXPECT_EQ(output.write(text.toUtf8()), text.toUtf8().size());
    std::wstring shown;
    for (const std::wstring& part : consoleTexts)
        shown += part;
    EXPECT_EQ(QString::fromStdWString(shown), text);
    ASSERT_GE(consoleTexts.size(), 2u);
}

TEST_F(ConsoleOutputWindowsTest, APipeOrFileGetsTheUtf8BytesUnchanged)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    std::FILE* stream = _wfopen(reinterpret_cast<const wchar_t*>(file.fileName().utf16()), L"wb");
    ASSERT_NE(stream, nullptr);
    const QByteArray text = QStringLiteral("Hasło programowania: \nZapisano.\n").toUtf8();
    {
        ConsoleOutput output(StreamTarget(kPipe, stream, getMode, writeConsole));
        ASSERT_FALSE(output.toConsole());
        EXPECT_EQ(output.write(text.left(4)), 4);
        EXPECT_EQ(output.write(text.mid(4)), text.size() - 4);
    }
    std::fclose(stream);
    EXPECT_TRUE(consoleTexts.empty());
    QFile written(file.fileName());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), text);
}

TEST_F(ConsoleOutputWindowsTest, NoStandardHandleIsNoConsole)
{
    const auto anyHandleIsAConsole = [](HANDLE, LPDWORD mode) -> BOOL {
        *mode = 0;
        return TRUE;
    };
    EXPECT_FALSE(ConsoleOutput(StreamTarget(nullptr, stdout, anyHandleIsAConsole, writeConsole)).toConsole());
    EXPECT_FALSE(
        ConsoleOutput(StreamTarget(INVALID_HANDLE_VALUE, stdout, anyHandleIsAConsole, writeConsole)).toConsole());
}

// On a real console of the system's, a new one of the test's own (the suite's streams stay as
// they were): the prompt written a byte at a time, as the C runtime's unbuffered stderr writes
// it, is on the screen letter for letter. (Written so with WriteFile under the UTF-8 code page,
// Wine's console shows "Has\uFFFD\uFFFDo programowania".) Wine's console needs a display: without one
// it takes no mode and the case is skipped.
TEST(ConsoleOutputOnTheSystemsConsole, ThePromptWrittenByteByByteIsShownRight)
{
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    FreeConsole();
    const bool allocated = AllocConsole();
    SetStdHandle(STD_OUTPUT_HANDLE, output);
    SetStdHandle(STD_ERROR_HANDLE, error);
    SetStdHandle(STD_INPUT_HANDLE, input);
    ASSERT_TRUE(allocated) << GetLastError();
    const HANDLE screen =
        CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, 0, nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
    DWORD mode = 0;
    if (screen == INVALID_HANDLE_VALUE || !GetConsoleMode(screen, &mode))
        GTEST_SKIP() << "the console here takes no mode (Wine's without a display)";
    {
        ConsoleOutput written(StreamTarget(screen, stderr));
        ASSERT_TRUE(written.toConsole());
        for (const char byte : QStringLiteral("Hasło programowania: żółć").toUtf8())
            ASSERT_EQ(written.write(&byte, 1), 1);
    }
    wchar_t shown[25] = {};
    DWORD read = 0;
    ASSERT_TRUE(ReadConsoleOutputCharacterW(screen, shown, 25, COORD{0, 0}, &read));
    EXPECT_EQ(std::wstring(shown, read), L"Has\u0142o programowania: \u017c\u00f3\u0142\u0107");
    CloseHandle(screen);
}

}  // namespace
}  // namespace velmora::testing
