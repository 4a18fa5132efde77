/*
 * Runs GuardedErase against an emulated unit, once for remotes and once for tokens. An erase asks
 * for the unit's status first; if the unit answers and is not armed, it zeroes the records in the
 * image, empties the rows on the page and sends the table. The tests compare the image, the unit's
 * memory, the wire log and the messages after success, a failed write, a refusal and a missing
 * answer.
 */
#include "remotes_harness.h"

#include "remotes/erase_records.h"
#include "remotes/remote_records.h"

#include <array>
#include <ostream>
#include <string>

namespace velmora::testing {
namespace {

struct KindCase {
    const char* name;
    RecordKind kind;
    std::size_t table;
    std::size_t length;
    // Offset in the image of a 16-byte list that is zeroed together with the table but not sent to
    // the unit.
    std::size_t serialList;
    std::size_t otherTable;  // the other kind's table, which must stay as it was
    const char* erased;
    const char* armedStatus;
    const char* armedBox;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// The areas touch: the remote table fills bytes 3 to 26 and the token table starts at 27; the
// serial lists start at 92 and 108, 16 bytes apart. Erasing one byte too many would damage the
// other kind, or be seen as a changed byte.
const KindCase kKinds[] = {
    {"Remotes", RecordKind::Remote, 3, 24, 92, 27, "Skasowano piloty",
     "Alarm w stanie uzbrojonym. Kasowanie pilotów niemożliwe.",
     "Nie można skasować pilotów,\ngdy alarm jest w stanie uzbrojonym."},
    {"Tokens", RecordKind::Token, 27, 28, 108, 3, "Skasowano tokeny",
     "Alarm w stanie uzbrojonym. Kasowanie tokenów niemożliwe.",
     "Nie można skasować tokenów,\ngdy alarm jest w stanie uzbrojonym."},
};

class EraseTest : public RemotesHarness, public ::testing::WithParamInterface<KindCase> {
protected:
    RecordKind otherKind() const { return GetParam().kind == RecordKind::Remote ? RecordKind::Token : RecordKind::Remote; }

    // An erased row shows its number alone. The other kind's rows must still hold the text the
    // fake view starts with.
    void expectRowsErased() const
    {
        const std::array<QString, 4> erased = {QStringLiteral("1."), QStringLiteral("2."), QStringLiteral("3."),
                                               QStringLiteral("4.")};
        EXPECT_EQ(view.rowsOf(GetParam().kind), erased);
        for (const QString& row : view.rowsOf(otherKind()))
            EXPECT_EQ(row, QStringLiteral("untouched"));
    }
};

TEST_P(EraseTest, ZeroesTableAndSerialListAndSendsOnlyTheTable)
{
    const KindCase& c = GetParam();
    const DeviceImage before = image;
    const auto unitBefore = unit.memory();

    EXPECT_EQ(GuardedErase(context(), c.kind), UnitOutcome::Done);

    // The exact list allows one status query followed by one write and nothing else; for remotes
    // the write is "WRITE 3/24".
    EXPECT_EQ(commands(), (std::vector<std::string>{"STATUS", "WRITE " + std::to_string(c.table) + "/"
                                                                 + std::to_string(c.length)}));
    const emulator::WireEntry write = writes().at(0);
    for (std::size_t i = 0; i < c.length; ++i)
        EXPECT_EQ(write.at(7 + static_cast<int>(i)), 0) << i;
    for (std::size_t i = 0; i < DeviceImage::kSize; ++i) {
        // For remotes, bytes 3 to 26 and 92 to 107 become zero in the image, while the unit loses
        // only 3 to 26. Every other byte is compared with its copy from before the erase.
        const bool zeroed = (i >= c.table && i < c.table + c.length) || (i >= c.serialList && i < c.serialList + 16);
        EXPECT_EQ(image.byte(i), zeroed ? 0 : before.byte(i)) << "image byte " << i;
        const bool sent = i >= c.table && i < c.table + c.length;
        EXPECT_EQ(unit.memory()[i], sent ? 0 : unitBefore[i]) << "unit byte " << i;
    }
    expectRowsErased();
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(view.lastStatus().text, QString::fromUtf8(c.erased));
    EXPECT_EQ(view.lastStatus().tone, StatusTone::Success);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_P(EraseTest, FailedWriteLeavesImageErasedAndSaysSoInTheOrdinaryColour)
{
    const KindCase& c = GetParam();
    unit.dropRepliesTo(CMD_WRITE);

    // The guard let it through; the write did not get into the unit.
    EXPECT_TRUE(GuardedErase(context(), c.kind) == UnitOutcome::WriteFailed);

    // The image is not rolled back when the write fails, so it then differs from the unit, which
    // never confirmed the erase.
    for (std::size_t i = 0; i < c.length; ++i)
        EXPECT_EQ(image.byte(c.table + i), 0) << i;
    expectRowsErased();
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_EQ(view.lastStatus().text, QStringLiteral("Błąd zapisu do urządzenia"));
    // Told in the ordinary colour: a warning, not an error.
    EXPECT_EQ(view.lastStatus().tone, StatusTone::Warning);
}

TEST_P(EraseTest, ArmedUnitRefuses)
{
    const KindCase& c = GetParam();
    unit.setArmed(true);
    const DeviceImage before = image;

    EXPECT_EQ(GuardedErase(context(), c.kind), UnitOutcome::Armed);

    // The refusal has to come before anything is changed: no write on the wire, the image equal to
    // its copy, the rows untouched. The user is told twice, in the status line and in a warning
    // box.
    EXPECT_EQ(commands(), std::vector<std::string>{"STATUS"});
    EXPECT_EQ(image, before);
    ASSERT_EQ(view.statuses.size(), 1u);
    EXPECT_EQ(view.statuses[0].text, QString::fromUtf8(c.armedStatus));
    EXPECT_EQ(view.statuses[0].tone, StatusTone::Error);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Ostrzeżenie"));
    EXPECT_EQ(dialogs.shown[0].text, QString::fromUtf8(c.armedBox));
    for (const QString& row : view.rowsOf(c.kind))
        EXPECT_EQ(row, QStringLiteral("untouched"));
}

TEST_P(EraseTest, ServiceStateDoesNotBlock)
{
    const KindCase& c = GetParam();
    unit.setService(true);

    EXPECT_EQ(GuardedErase(context(), c.kind), UnitOutcome::Done);

    EXPECT_EQ(writes().size(), 1u);
    EXPECT_EQ(view.lastStatus().text, QString::fromUtf8(c.erased));
}

TEST_P(EraseTest, UnitThatDoesNotAnswerGetsTheReadError)
{
    const KindCase& c = GetParam();
    // With no status the armed state is unknown, so the erase must stop just as early, but without
    // a box.
    unit.dropRepliesTo(CMD_STATUS);
    const DeviceImage before = image;

    EXPECT_EQ(GuardedErase(context(), c.kind), UnitOutcome::NoAnswer);

    EXPECT_EQ(commands(), std::vector<std::string>{"STATUS"});
    EXPECT_EQ(image, before);
    EXPECT_EQ(view.lastStatus().text, QStringLiteral("Błąd odczytu z urządzenia"));
    EXPECT_EQ(view.lastStatus().tone, StatusTone::Error);
    EXPECT_TRUE(dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, EraseTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::testing
