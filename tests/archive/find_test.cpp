/*
 * Runs searches against a small archive of seven entries and compares the uids found, in order,
 * with the expected ones. The fixture adds the entries first and notes the installation each was
 * given, because the vehicles are then attached by that number. Most searches are rows of a table,
 * each run on a freshly filled archive; the remaining tests look at what the found entries carry.
 * Times are given in local time and stored as UTC, so the date limits are tested at their edges in
 * any time zone.
 */
#include "archive/archive_store.h"
#include "archive_test_support.h"

#include <QDir>

#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace velmora::archive {
namespace {

using namespace testing;

// The four digits are the last two arguments read as one hexadecimal number: 0x1 and 0x23 make
// 0x123, which is 291.
const quint32 kSerialA = Serial(1, 2, 3, 0x1, 0x23);  // page 7 shows 0291
const quint32 kSerialB = Serial(2, 3, 4, 0x4, 0x56);  // 1110
const quint32 kSerialC = Serial(3, 4, 5, 0x7, 0x89);  // 1929

// Local time, so that the dates of a search (local, both inclusive) are tested at their edges
// whatever the machine's time zone.
QDateTime Local(int month, int day, int hour, int minute = 0, int second = 0)
{
    // At one hour ahead of UTC, midnight on 10 March becomes 23:00 UTC on 9 March, so a search
    // that compared UTC dates would miss the entry.
    return QDateTime(QDate(2026, month, day), QTime(hour, minute, second)).toUTC();
}

// Three cars, two with vehicles, entries around a date range; ids by uid.
class FindTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store_ = OpenOrFail(dir_.filePath(QStringLiteral("archiwum.sqlite")));
        ASSERT_TRUE(store_);
        // The entries are deliberately not added in order of time, so newest first cannot come
        // from the order of adding. a1 and a2 are the first and last second of 10 to 12 March; b1
        // and a3 lie one second outside.
        add("a1", Local(3, 10, 0), {kSerialA});
        add("a2", Local(3, 12, 23, 59, 59), {kSerialA});
        add("a3", Local(3, 13, 0), {kSerialA});
        add("b1", Local(3, 9, 23, 59, 59), {kSerialB});
        // Here the serial of b1 is a token instead of a remote; both entries still belong to one
        // installation.
        add("b2", Local(3, 11, 12), {}, {kSerialB});
        add("c1", Local(3, 11, 13), {kSerialC});
        add("n1", Local(3, 11, 14), {});
        QString error;
        // Set once through a1, the vehicle holds for a2 and a3 too, as they share its
        // installation.
        ASSERT_TRUE(store_->setVehicle(installation_["a1"],
                                       {QStringLiteral("WX 12345"), QStringLiteral("WVWZZZ1JZXW000001"),
                                        QStringLiteral("VW Golf"), QStringLiteral("Jan Łęcki"),
                                        QStringLiteral("600100200"), QStringLiteral("Pilot ze skrzynki 50%")},
                                       &error))
            << error.toStdString();
        ASSERT_TRUE(store_->setVehicle(installation_["b1"],
                                       {QStringLiteral("KR 5AB12"), QStringLiteral("TMBJJ7NE8J0123456"),
                                        QStringLiteral("Škoda Octavia"), QStringLiteral("Anna Żółć"), {},
                                        QStringLiteral("klient z Łodzi")},
                                       &error))
            << error.toStdString();
    }

    void add(const char* uid, const QDateTime& time, std::vector<quint32> remotes, std::vector<quint32> tokens = {})
    {
        Entry e = MakeEntry(QString::fromLatin1(uid), Operation::ConnectRead, time, std::move(remotes),
                            std::move(tokens));
        QString error;
        ASSERT_TRUE(store_->add(e, &error)) << error.toStdString();
        // Read only after add(), which fills in the installation.
        installation_[uid] = e.installation;
    }

    QStringList uids(const Query& query)
    {
        QString error;
        QStringList list;
        for (const Entry& e : store_->find(query, &error))
            list << e.uid;
        // A failed search and one that finds nothing both give an empty list; only the error tells
        // them apart.
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return list;
    }

    QTemporaryDir dir_;
    std::unique_ptr<Store> store_;
    // Read with [], which gives 0 for a uid that was not added, so a misspelt uid raises no error.
    std::map<std::string, qint64> installation_;
};

struct FindCase {
    const char* name;
    Query query;
    // An empty string stands for no entry found, as an empty list joins to an empty string.
    const char* expected;  // uids, newest first
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

// Lets a table row build its query in a single expression; conditions the lambda does not set keep
// their defaults.
Query Q(void (*fill)(Query&))
{
    Query q;
    fill(q);
    return q;
}

// Filled at program start, after the serials, which are defined above in the same file and so
// already have their values. Some rows hang on details: "x 123" spans the space in "WX 12345", a
// lone underscore taken as a wildcard would match both notes, and 1929 is 0x789, the digits of
// kSerialC.
const FindCase kFindCases[] = {
    {"NothingGivenIsEverythingNewestFirst", Query{}, "a3 a2 n1 c1 b2 a1 b1"},
    {"RegistrationAnywhereWithoutRegardToCase", Q([](Query& q) { q.registration = QStringLiteral("x 123"); }),
     "a3 a2 a1"},
    {"RegistrationLowerCase", Q([](Query& q) { q.registration = QStringLiteral("5ab"); }), "b2 b1"},
    {"Vin", Q([](Query& q) { q.vin = QStringLiteral("zzz1jz"); }), "a3 a2 a1"},
    {"NameWithPolishLettersInOtherCase", Q([](Query& q) { q.name = QStringLiteral("ŁĘCKI"); }), "a3 a2 a1"},
    {"NameAllPolishLetters", Q([](Query& q) { q.name = QStringLiteral("żółć"); }), "b2 b1"},
    {"Note", Q([](Query& q) { q.note = QStringLiteral("łodzi"); }), "b2 b1"},
    {"PercentInTheTextIsAPercent", Q([](Query& q) { q.note = QStringLiteral("0%"); }), "a3 a2 a1"},
    {"UnderscoreIsNoWildcard", Q([](Query& q) { q.note = QStringLiteral("_"); }), ""},
    {"NoMatch", Q([](Query& q) { q.registration = QStringLiteral("PO"); }), ""},
    {"SerialWord", Q([](Query& q) { q.serial = kSerialA; }), "a3 a2 a1"},
    {"SerialWordOfAToken", Q([](Query& q) { q.serial = kSerialB; }), "b2 b1"},
    {"FourDigitsOfPage7", Q([](Query& q) { q.serial = 1929; }), "c1"},
    {"DatesLocalBothInclusive",
     Q([](Query& q) {
         // Leaves out b1, one second before the 10th, and a3, one second after the 12th, but keeps
         // a1 and a2 on the edges.
         q.from = QDate(2026, 3, 10);
         q.to = QDate(2026, 3, 12);
     }),
     "a2 n1 c1 b2 a1"},
    {"OneDay", Q([](Query& q) { q.from = q.to = QDate(2026, 3, 11); }), "n1 c1 b2"},
    {"FromOnly", Q([](Query& q) { q.from = QDate(2026, 3, 12); }), "a3 a2"},
    {"ToOnly", Q([](Query& q) { q.to = QDate(2026, 3, 9); }), "b1"},
    {"AllConditionsTogether",
     Q([](Query& q) {
         // Registration and serial each leave a3, a2 and a1; the date then removes a1, which is
         // from the 10th.
         q.registration = QStringLiteral("wx");
         q.serial = kSerialA;
         q.from = QDate(2026, 3, 11);
     }),
     "a3 a2"},
    {"Limit", Q([](Query& q) { q.limit = 2; }), "a3 a2"},
};

class FindCasesTest : public FindTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindCasesTest, FindsTheEntriesNewestFirst)
{
    const FindCase& c = GetParam();
    const QString expected = QString::fromLatin1(c.expected);
    // Comparing one joined string checks the order along with the contents, and a failure shows
    // both lists in full.
    EXPECT_EQ(uids(c.query).join(u' '), expected);
}

INSTANTIATE_TEST_SUITE_P(Queries, FindCasesTest, ::testing::ValuesIn(kFindCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FindTest, ByInstallation)
{
    Query q;
    q.installation = installation_["b1"];
    EXPECT_EQ(uids(q), (QStringList{QStringLiteral("b2"), QStringLiteral("b1")}));
}

TEST_F(FindTest, FoundEntriesCarryTheirSerialsAndImages)
{
    Query q;
    q.serial = kSerialB;
    QString error;
    const std::vector<Entry> found = store_->find(q, &error);
    ASSERT_EQ(found.size(), 2u);
    // Newest first puts b2, with the token, at 0 and b1, with the remote, at 1.
    EXPECT_EQ(found[0].tokens, std::vector<quint32>{kSerialB});
    EXPECT_TRUE(found[0].remotes.empty());
    EXPECT_EQ(found[1].remotes, std::vector<quint32>{kSerialB});
    EXPECT_EQ(found[0].imageBefore.size(), 256);
    EXPECT_EQ(found[0].installation, installation_["b1"]);
}

TEST_F(FindTest, FoundEntriesCarryTheirInstallationsRegistrationAsItIsNow)
{
    // Searches anew at each call, so the same check serves before and after the personal data is
    // removed.
    const auto registrations = [&] {
        QString error;
        std::map<QString, QString> byUid;
        for (const Entry& e : store_->find(Query{}, &error))
            byUid[e.uid] = e.registration;
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return byUid;
    };
    std::map<QString, QString> shown = registrations();
    ASSERT_EQ(shown.size(), 7u);
    for (const char* uid : {"a1", "a2", "a3"})
        EXPECT_EQ(shown[QString::fromLatin1(uid)], QStringLiteral("WX 12345")) << uid;
    for (const char* uid : {"b1", "b2"})
        EXPECT_EQ(shown[QString::fromLatin1(uid)], QStringLiteral("KR 5AB12")) << uid;
    EXPECT_EQ(shown[QStringLiteral("c1")], QString());  // an installation without a vehicle
    EXPECT_EQ(shown[QStringLiteral("n1")], QString());  // no installation at all

    QString error;
    // Only the installation of b1 and b2 loses its registration; the one of a1 must stay
    // untouched.
    ASSERT_TRUE(store_->removePersonalData(installation_["b1"], &error)) << error.toStdString();
    shown = registrations();
    EXPECT_EQ(shown[QStringLiteral("b1")], QString());
    EXPECT_EQ(shown[QStringLiteral("a1")], QStringLiteral("WX 12345"));

    Query one;
    one.installation = installation_["a1"];
    const std::vector<Entry> found = store_->find(one, &error);
    ASSERT_FALSE(found.empty());
    // Looking up a single entry by id is a separate call from the search and must bring the
    // registration as well.
    const std::optional<Entry> single = store_->entry(found.front().id, &error);
    ASSERT_TRUE(single) << error.toStdString();
    EXPECT_EQ(single->registration, QStringLiteral("WX 12345"));
}

}  // namespace
}  // namespace velmora::archive
