/*
 * Erases one kind of record at a time, remotes or tokens, through the session, then compares the
 * program's image, the emulated unit's memory, the commands on the wire and what the user is told.
 * Each test body runs once per row of the case table, which holds the offsets and texts that
 * differ between the kinds. An erase asks for the unit's status first; only an answer from a
 * disarmed unit leads to zeroing the image and sending a write. The fixture keeps the rows of both
 * kinds from before the erase, so a test can show what changed and what did not.
 */
#include "remotes_rig.h"

#include "link/command_report.h"

#include <array>
#include <ostream>
#include <string>

namespace velmora::testing {
namespace {

struct KindCase {
    const char* name;
    RecordKind kind;
    std::size_t table;
    // Bytes in the table. Remotes take 3 to 26 and tokens 27 to 54, so one byte too many from the
    // remotes' table would hit the tokens.
    std::size_t length;
    // Start of a 16-byte list in the image: 92 to 107 for remotes, 108 to 123 for tokens.
    std::size_t serialList;
    std::size_t otherTable;  // the other kind's table, which must stay as it was
    const char* erased;
    const char* armedStatus;
    const char* armedBox;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

const KindCase kKinds[] = {
    {"Remotes", RecordKind::Remote, 3, 24, 92, 27, "Skasowano piloty",
     "Alarm w stanie uzbrojonym. Kasowanie pilotów niemożliwe.",
     "Nie można skasować pilotów,\ngdy alarm jest w stanie uzbrojonym."},
    {"Tokens", RecordKind::Token, 27, 28, 108, 3, "Skasowano tokeny",
     "Alarm w stanie uzbrojonym. Kasowanie tokenów niemożliwe.",
     "Nie można skasować tokenów,\ngdy alarm jest w stanie uzbrojonym."},
};

class EraseTest : public RemotesRig, public ::testing::WithParamInterface<KindCase> {
protected:
    RecordKind otherKind() const { return GetParam().kind == RecordKind::Remote ? RecordKind::Token : RecordKind::Remote; }

    // The page's rows of an erased table ("1." .. "4.") are the window's: tests/e2e shows them.
    void expectRowsErased() const
    {
        for (const std::string& row : rowsOf(GetParam().kind))
            EXPECT_EQ(row.size(), 3u) << row << ": a row without a record";
        EXPECT_EQ(rowsOf(otherKind()), otherRowsBefore);
    }

    // Filled while the fixture is constructed, so before the test body can erase anything.
    const std::array<std::string, 4> rowsBefore = rowsOf(GetParam().kind);
    const std::array<std::string, 4> otherRowsBefore = rowsOf(otherKind());
};

TEST_P(EraseTest, ZeroesTableAndSerialListAndSendsOnlyTheTable)
{
    const KindCase& c = GetParam();
    // On an already empty table the checks below would prove nothing.
    for (const std::string& row : rowsBefore)
        ASSERT_GT(row.size(), 3u) << "a record to erase";
    const DeviceImage before = image();
    const auto unitBefore = unit.memory();

    EXPECT_EQ(session.erase(c.kind), UnitOutcome::Done);

    // The whole list is compared, so a second write, such as one for the serial list, would fail
    // here.
    EXPECT_EQ(commands(), (std::vector<std::string>{"STATUS", "WRITE " + std::to_string(c.table) + "/"
                                                                 + std::to_string(c.length)}));
    // The table's bytes start at index 7 of the entry; for remotes they are 7 to 30.
    const emulator::WireEntry write = writes().at(0);
    for (std::size_t i = 0; i < c.length; ++i)
        EXPECT_EQ(write.at(7 + static_cast<int>(i)), 0) << i;
    for (std::size_t i = 0; i < DeviceImage::kSize; ++i) {
        // The image and the unit differ on purpose: for remotes, bytes 92 to 107 become zero in
        // the image but keep their values in the unit.
        const bool zeroed = (i >= c.table && i < c.table + c.length) || (i >= c.serialList && i < c.serialList + 16);
        EXPECT_EQ(image().byte(i), zeroed ? 0 : before.byte(i)) << "image byte " << i;
        const bool sent = i >= c.table && i < c.table + c.length;
        EXPECT_EQ(unit.memory()[i], sent ? 0 : unitBefore[i]) << "unit byte " << i;
    }
    expectRowsErased();
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(lastStatus().first, QString::fromUtf8(c.erased));
    EXPECT_EQ(lastStatus().second, StatusTone::Success);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_P(EraseTest, FailedWriteLeavesImageErasedAndSaysSoInTheOrdinaryColour)
{
    const KindCase& c = GetParam();
    // The status request is still answered, so the erase gets as far as its write.
    unit.dropRepliesTo(CMD_WRITE);

    // The guard let it through; the write did not get into the unit.
    EXPECT_TRUE(session.erase(c.kind) == UnitOutcome::WriteFailed);

    // The zeroed table is not rolled back when the write fails.
    for (std::size_t i = 0; i < c.length; ++i)
        EXPECT_EQ(image().byte(c.table + i), 0) << i;
    expectRowsErased();
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_EQ(lastStatus().first, QStringLiteral("Błąd zapisu do urządzenia"));
    // Told in the ordinary colour: a warning, not an error.
    EXPECT_EQ(lastStatus().second, StatusTone::Warning);
}

TEST_P(EraseTest, ArmedUnitRefuses)
{
    const KindCase& c = GetParam();
    unit.setArmed(true);
    const DeviceImage before = image();

    EXPECT_EQ(session.erase(c.kind), UnitOutcome::Armed);

    // Refusal comes after the status answer and before any write.
    EXPECT_EQ(commands(), std::vector<std::string>{"STATUS"});
    EXPECT_EQ(image(), before);
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].first, QString::fromUtf8(c.armedStatus));
    EXPECT_EQ(statuses[0].second, StatusTone::Error);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Ostrzeżenie"));
    EXPECT_EQ(dialogs.shown[0].text, QString::fromUtf8(c.armedBox));
    EXPECT_EQ(rowsOf(c.kind), rowsBefore);
    EXPECT_EQ(rowsOf(otherKind()), otherRowsBefore);
}

TEST_P(EraseTest, ServiceStateDoesNotBlock)
{
    const KindCase& c = GetParam();
    unit.setService(true);

    EXPECT_EQ(session.erase(c.kind), UnitOutcome::Done);

    EXPECT_EQ(writes().size(), 1u);
    EXPECT_EQ(lastStatus().first, QString::fromUtf8(c.erased));
}

TEST_P(EraseTest, UnitThatDoesNotAnswerGetsTheReadError)
{
    const KindCase& c = GetParam();
    // Without a status the erase stops before touching the image.
    unit.dropRepliesTo(CMD_STATUS);
    const DeviceImage before = image();

    EXPECT_EQ(session.erase(c.kind), UnitOutcome::NoAnswer);

    EXPECT_EQ(commands(), std::vector<std::string>{"STATUS"});
    EXPECT_EQ(image(), before);
    EXPECT_EQ(lastStatus().first, QStringLiteral("Błąd odczytu z urządzenia"));
    EXPECT_EQ(lastStatus().second, StatusTone::Error);
    EXPECT_TRUE(dialogs.shown.empty());
}

// The case's name ends the test's name, as in Kinds/EraseTest.ArmedUnitRefuses/Tokens, so it must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, EraseTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::testing
