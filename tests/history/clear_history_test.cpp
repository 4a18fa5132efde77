#include "history_rig.h"

#include "link/command_report.h"

#include <algorithm>
#include <functional>

#include <ostream>

namespace velmora::testing {
namespace {

class ClearHistoryTest : public HistoryRig {
protected:
    ClearHistoryTest()
    {
        // The factory unit has a few events; the list shows them as after a read.
        EXPECT_TRUE(connect());
        EXPECT_FALSE(session.events().empty());
    }

    UnitOutcome clear() { return session.clearHistory(); }

    // What the unit's memory and the image hold from 164 on after clearing.
    static std::array<std::uint8_t, 92> clearedTail()
    {
        // 164 to 255 makes 92 bytes. All become zero except byte 167, index 3 here, which holds
        // 168, the address right after it.
        std::array<std::uint8_t, 92> tail{};
        tail[167 - 164] = 168;
        return tail;
    }
    // A template so that the image's and the unit's memory can both be cut at 164 and compared as
    // plain vectors.
    template <typename Bytes>
    static std::vector<std::uint8_t> tailOf(const Bytes& bytes)
    {
        return {bytes.begin() + 164, bytes.end()};
    }
    static std::vector<std::uint8_t> expectedTail()
    {
        const auto t = clearedTail();
        return {t.begin(), t.end()};
    }
};

TEST_F(ClearHistoryTest, ClearsImageListAndUnitInTwoWrites)
{
    const auto unitBefore = unit.memory();
    EXPECT_EQ(clear(), UnitOutcome::Done);

    EXPECT_EQ(log, (std::vector<std::string>{
                       "unit STATUS",
                       "status information: Kasowanie historii zdarzeń...",
                       "unit WRITE 164/58",
                       "unit WRITE 222/34",
                       "status success: Skasowano historię zdarzeń",
                   }));
    EXPECT_TRUE(session.events().empty());
    EXPECT_TRUE(dialogs.shown.empty());

    // The two reports carry exactly the bytes 164..255 of the cleared image.
    const std::vector<emulator::WireEntry> sent = writes();
    ASSERT_EQ(sent.size(), 2u);
    const auto tail = clearedTail();
    for (int i = 0; i < 58; ++i)
        EXPECT_EQ(sent[0].at(7 + i), tail[static_cast<std::size_t>(i)]) << i;
    for (int i = 0; i < 34; ++i)
        EXPECT_EQ(sent[1].at(7 + i), tail[static_cast<std::size_t>(58 + i)]) << i;

    EXPECT_EQ(tailOf(session.image().bytes()), expectedTail());
    EXPECT_EQ(tailOf(unit.memory()), expectedTail());
    // Nothing below the clock slot changed in the unit.
    EXPECT_TRUE(std::equal(unitBefore.begin(), unitBefore.begin() + 164, unit.memory().begin()));
}

TEST_F(ClearHistoryTest, NextReadListsNothing)
{
    ASSERT_EQ(clear(), UnitOutcome::Done);
    session.image().fill(0xEE);
    ASSERT_EQ(session.read(), UnitOutcome::Done);
    ASSERT_EQ(session.listHistory(), UnitOutcome::Done);
    EXPECT_TRUE(session.events().empty());
    EXPECT_EQ(session.image().byte(167), 168);
}

struct RefusalCase {
    const char* what;
    bool armed;
    bool service;
    UnitOutcome result;
    const char* word;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.what;
}

// The base fixture takes no parameter, so the parameter interface is added beside it.
class ClearHistoryRefusal : public ClearHistoryTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ClearHistoryRefusal, NamesTheStateAndChangesNothing)
{
    const RefusalCase& c = GetParam();
    if (c.armed) {
        unit.setArmed(true);
        ASSERT_TRUE(session.link().sendCommand(CMD_STATUS));  // the armed flag as a report before the service state left it
    }
    unit.setService(c.service);
    const DeviceImage imageBefore = session.image();
    const auto rowsBefore = session.events();
    const auto unitBefore = unit.memory();
    forget();

    EXPECT_EQ(clear(), c.result) << c.what;

    const std::string word = c.word;
    EXPECT_EQ(log, (std::vector<std::string>{
                       "unit STATUS",
                       "status error: Alarm w stanie " + word + ". Skasowanie historii niemożliwe.",
                   }));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].title, "Ostrzeżenie");
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Nie można skasować historii,\ngdy alarm jest w stanie " + word + ".");
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(session.image(), imageBefore);
    EXPECT_EQ(session.events(), rowsBefore);
    EXPECT_EQ(unit.memory(), unitBefore);
}

// When both states are set, armed wins, as the third row shows. No name generator is given, so the
// tests are numbered and the descriptions may contain spaces.
INSTANTIATE_TEST_SUITE_P(States, ClearHistoryRefusal,
                         ::testing::Values(RefusalCase{"armed", true, false, UnitOutcome::Armed, "uzbrojonym"},
                                           RefusalCase{"service", false, true, UnitOutcome::Service, "serwisowym"},
                                           RefusalCase{"armed and service", true, true, UnitOutcome::Armed,
                                                       "uzbrojonym"}));

TEST_F(ClearHistoryTest, NoAnswerToTheStatusQueryChangesNothing)
{
    const DeviceImage imageBefore = session.image();
    unit.dropRepliesTo(CMD_STATUS);
    EXPECT_EQ(clear(), UnitOutcome::NoAnswer);
    EXPECT_EQ(log, (std::vector<std::string>{"unit STATUS", "status error: Błąd odczytu z urządzenia"}));
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(session.image(), imageBefore);
    EXPECT_FALSE(session.events().empty());
}

struct WriteFailureCase {
    const char* what;
    // Called on the unit just before the clearing starts, to set up the fault.
    std::function<void(emulator::EmulatedUnit&)> inject;
    std::vector<std::string> log;
    // Writes that reached the unit, answered or not.
    std::size_t writesSent;
    std::size_t boxes;  // the link's own box when a report cannot be written
};

void PrintTo(const WriteFailureCase& c, std::ostream* os)
{
    *os << c.what;
}

class ClearHistoryWriteFailure : public ClearHistoryTest, public ::testing::WithParamInterface<WriteFailureCase> {};

TEST_P(ClearHistoryWriteFailure, ReportsTheFailureAndLeavesTheImageCleared)
{
    const WriteFailureCase& c = GetParam();
    c.inject(unit);
    EXPECT_EQ(clear(), UnitOutcome::WriteFailed) << c.what;

    EXPECT_EQ(log, c.log);
    EXPECT_EQ(writes().size(), c.writesSent);
    EXPECT_EQ(dialogs.shown.size(), c.boxes);
    EXPECT_TRUE(session.events().empty());
    EXPECT_EQ(tailOf(session.image().bytes()), expectedTail());
}

const std::vector<std::string> kStart = {"unit STATUS", "status information: Kasowanie historii zdarzeń..."};
std::vector<std::string> withStart(std::vector<std::string> rest)
{
    std::vector<std::string> log = kStart;
    log.insert(log.end(), rest.begin(), rest.end());
    return log;
}
const std::vector<std::string> kFailEnd = {"status error: Błąd kasowania historii zdarzeń"};
std::vector<std::string> failing(std::vector<std::string> middle)
{
    std::vector<std::string> log = withStart(std::move(middle));
    log.insert(log.end(), kFailEnd.begin(), kFailEnd.end());
    return log;
}

INSTANTIATE_TEST_SUITE_P(
    Writes, ClearHistoryWriteFailure,
    ::testing::Values(
        WriteFailureCase{"first write unanswered", [](emulator::EmulatedUnit& u) { u.dropReplyToNth(2); },
                         failing({"unit WRITE 164/58"}), 1, 0},
        WriteFailureCase{"second write unanswered", [](emulator::EmulatedUnit& u) { u.dropReplyToNth(3); },
                         failing({"unit WRITE 164/58", "unit WRITE 222/34"}), 2, 0},
        // The report of the first write cannot be written at all: the link says why in its
        // own box; the unit never sees the command.
        WriteFailureCase{"first report not written",
                         [](emulator::EmulatedUnit& u) {
                             u.onCommand = [&u, hook = u.onCommand](int n, const emulator::WireEntry& e) {
                                 hook(n, e);
                                 if (e.command() == CMD_STATUS)
                                     u.setFailingWrites(1);
                             };
                         },
                         failing({}), 0, 1}));

}  // namespace
}  // namespace velmora::testing
