// What stops a run of velmora-cli on a Windows console: each console event as the signal a Linux
// run would be sent, and the handler that notes it. Closing the console window must not end the
// process from the handler (the system would end it the moment the handler returned, in the
// middle of an exchange with the unit): it is noted as SIGTERM and left to the run.
#include "cli/cli_console.h"
#include "cli/console_stop_windows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace velmora::testing {
namespace {

using cli::NoteConsoleStop;
using cli::StopRequests;
using cli::StopSignalForConsoleEvent;

TEST(ConsoleStopTest, EachConsoleEventIsTheSignalALinuxRunWouldGet)
{
    struct Case {
        DWORD event;
        int signal;
    };
    const Case cases[] = {
        {CTRL_C_EVENT, 2},         {CTRL_BREAK_EVENT, 21},     {CTRL_CLOSE_EVENT, 15},
        {CTRL_LOGOFF_EVENT, 15},   {CTRL_SHUTDOWN_EVENT, 15},  {7, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StopSignalForConsoleEvent(c.event), c.signal) << "event " << c.event;
}

TEST(ConsoleStopTest, CtrlCIsNotedAndTheProgramGoesOn)
{
    StopRequests stops;
    EXPECT_EQ(stops.requested(), 0);
    EXPECT_TRUE(NoteConsoleStop(CTRL_C_EVENT));
    EXPECT_EQ(stops.requested(), 2);
    // The first request is the one the run names.
    EXPECT_TRUE(NoteConsoleStop(CTRL_BREAK_EVENT));
    EXPECT_EQ(stops.requested(), 2);
}

TEST(ConsoleStopTest, ClosingTheConsoleIsNotedAsSigtermAndTheHandlerHoldsTheProcess)
{
    StopRequests stops;
    auto returned = std::make_shared<std::atomic<bool>>(false);
    // The handler's thread is the system's in a real run; here it stays blocked until the test
    // program ends, as it would until the run ended the process.
    std::thread([returned] {
        NoteConsoleStop(CTRL_CLOSE_EVENT);
        returned->store(true);
    }).detach();
    for (int i = 0; i < 1000 && stops.requested() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(stops.requested(), 15);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(returned->load()) << "the handler returned: the system would end the process there";
}

}  // namespace
}  // namespace velmora::testing
