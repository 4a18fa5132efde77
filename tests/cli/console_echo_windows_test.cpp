// The programmer password typed on a Windows console: the echo goes off while it is typed and
// comes back when the reading ends and when Ctrl+C (or Ctrl+Break, or closing the window) ends
// the program in the middle of it. The console's mode functions are stood in for, so that no
// console is needed.
#include "cli/console_echo_windows.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::testing {
namespace {

using cli::ConsoleEchoOff;

constexpr DWORD kTypedMode = ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_INSERT_MODE;
HANDLE const kConsole = reinterpret_cast<HANDLE>(0x1234);

// The stand-in console: its mode, and every mode it was given.
DWORD mode = kTypedMode;
bool isConsole = true;
std::vector<DWORD> modesSet;

BOOL WINAPI getMode(HANDLE handle, LPDWORD out)
{
    if (!isConsole || handle != kConsole)
        return FALSE;
    *out = mode;
    return TRUE;
}

BOOL WINAPI setMode(HANDLE handle, DWORD value)
{
    if (handle != kConsole)
        return FALSE;
    mode = value;
    modesSet.push_back(value);
    return TRUE;
}

// Whether the handler is registered now: removing it succeeds only then (and it is put back).
bool handlerRegistered()
{
    if (!SetConsoleCtrlHandler(ConsoleEchoOff::onControl, FALSE))
        return false;
    SetConsoleCtrlHandler(ConsoleEchoOff::onControl, TRUE);
    return true;
}

class ConsoleEchoOffTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mode = kTypedMode;
        isConsole = true;
        modesSet.clear();
    }
};

TEST_F(ConsoleEchoOffTest, EchoIsOffWhileTypingAndBackAfterwards)
{
    {
        ConsoleEchoOff echoOff(kConsole, getMode, setMode);
        EXPECT_TRUE(echoOff.active());
        EXPECT_EQ(mode, kTypedMode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) << "only the echo goes";
        EXPECT_TRUE(handlerRegistered());
    }
    EXPECT_EQ(mode, kTypedMode);
    EXPECT_FALSE(handlerRegistered());
}

TEST_F(ConsoleEchoOffTest, CtrlCGivesTheEchoBackAndStillEndsTheProgram)
{
    for (const DWORD event : {DWORD(CTRL_C_EVENT), DWORD(CTRL_BREAK_EVENT), DWORD(CTRL_CLOSE_EVENT)}) {
        SCOPED_TRACE(event);
        modesSet.clear();
        {
            ConsoleEchoOff echoOff(kConsole, getMode, setMode);
            ASSERT_FALSE(mode & ENABLE_ECHO_INPUT);
            // FALSE passes the event on to the system's handler, which ends the program.
            EXPECT_FALSE(ConsoleEchoOff::onControl(event));
            EXPECT_EQ(mode, kTypedMode);
        }
        // Given back once: the reading that ends afterwards does not set it again.
        EXPECT_EQ(modesSet, (std::vector<DWORD>{kTypedMode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT), kTypedMode}));
    }
}

TEST_F(ConsoleEchoOffTest, AnEventAfterTheReadingLeavesTheConsoleAlone)
{
    { ConsoleEchoOff echoOff(kConsole, getMode, setMode); }
    mode = ENABLE_PROCESSED_INPUT;  // changed by another program since
    modesSet.clear();
    EXPECT_FALSE(ConsoleEchoOff::onControl(CTRL_C_EVENT));
    EXPECT_TRUE(modesSet.empty());
    EXPECT_EQ(mode, DWORD(ENABLE_PROCESSED_INPUT));
}

TEST_F(ConsoleEchoOffTest, NotAConsoleIsLeftAsItIs)
{
    isConsole = false;
    {
        ConsoleEchoOff echoOff(kConsole, getMode, setMode);
        EXPECT_FALSE(echoOff.active());
        EXPECT_FALSE(handlerRegistered());
    }
    EXPECT_TRUE(modesSet.empty());
}

}  // namespace
}  // namespace velmora::testing
