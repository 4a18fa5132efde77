// Damage the open does not look for: a page in the middle of the file, which only a write that
// reaches it reads. The open takes the file (it does not walk all of it); the write finds the page
// damaged before anything is written, and what was to be written is refused or kept elsewhere.
#include "archive/archive_recorder.h"
#include "archive/archive_store.h"
#include "archive/sql_store.h"
#include "archive_test_support.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora::archive {
namespace {

using namespace testing;

constexpr int kEntries = 1000;
constexpr char kIndexLeaf = 0x0A;
constexpr char kTableLeaf = 0x0D;

// Uids long enough to spread the uid index over many pages, in an order that is known.
QString UidOf(int i)
{
    return QStringLiteral("wpis-%1-%2").arg(i, 4, 10, QLatin1Char('0')).arg(QString(30, u'x'));
}

QString RegistrationOf(qint64 installation)
{
    return QStringLiteral("REJ-%1-%2").arg(installation, 4, 10, QLatin1Char('0')).arg(QString(40, u'r'));
}

int PageSize(const QByteArray& file)
{
    const int size = (static_cast<unsigned char>(file[16]) << 8) | static_cast<unsigned char>(file[17]);
    return size == 1 ? 65536 : size;
}

struct Leaf {
    int offset = -1;  // of the page in the file
    int median = 0;   // the middle one of the numbers of the keys it holds
};

// A leaf of the given kind that holds some of the keys `pattern` numbers, none of them the first
// or the last key of the whole tree (the open goes down to those), and the middle one of its keys.
Leaf MiddleLeaf(const QByteArray& file, char kind, const QString& pattern, int first, int last)
{
    const int pageSize = PageSize(file);
    const QRegularExpression key(pattern);
    for (int offset = pageSize; offset + pageSize <= file.size(); offset += pageSize) {
        if (file[offset] != kind)
            continue;
        const QString page = QString::fromLatin1(file.mid(offset, pageSize));
        std::vector<int> numbers;
        for (auto it = key.globalMatch(page); it.hasNext();)
            numbers.push_back(it.next().captured(1).toInt());
        if (numbers.size() < 3)
            continue;
        std::sort(numbers.begin(), numbers.end());
        if (numbers.front() <= first || numbers.back() >= last)
            continue;
        return {offset, numbers[numbers.size() / 2]};
    }
    return {};
}

class DamageOnWriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::unique_ptr<Store> store = OpenOrFail(path());
        ASSERT_TRUE(store);
        std::vector<Entry> entries;
        for (int i = 0; i < kEntries; ++i)
            entries.push_back(MakeEntry(UidOf(i), Operation::Write, Utc(2026, 1, 1).addSecs(i * 60),
                                        {Serial(1, 1, 1, 1, static_cast<quint32>(i))}));
        QString error;
        ASSERT_TRUE(static_cast<SqlStore&>(*store).addAll(entries, &error)) << error.toStdString();
        store.reset();
        RawConnection raw(path());
        ASSERT_TRUE(raw.exec(QStringLiteral("UPDATE installations SET registration = 'REJ-' || printf('%04d', id)"
                                            " || '-' || '%1'")
                                 .arg(QString(40, u'r'))));
    }

    QString path() const { return dir_.filePath(QStringLiteral("archiwum.sqlite")); }

    void zeroPage(int offset) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(offset));
        f.write(QByteArray(PageSize(FileBytes(path())), '\0'));
    }

    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir dir_;
};

TEST_F(DamageOnWriteTest, ARecordedEntryThatMeetsADamagedPageGoesIntoANewArchiveAndTheFileAside)
{
    const Leaf leaf = MiddleLeaf(FileBytes(path()), kIndexLeaf, QStringLiteral("wpis-(\\d{4})-x"), 0, kEntries - 1);
    ASSERT_GE(leaf.offset, 0);
    zeroPage(leaf.offset);
    const QByteArray damaged = FileBytes(path());

    // The open takes the file: the damaged page is not on its way.
    {
        QStringList warnings;
        ASSERT_TRUE(OpenOrFail(path(), &warnings));
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u' ').toStdString();
    }

    Recorder recorder(SqliteAt(path()), QStringLiteral("S"), QStringLiteral("velmora"));
    QStringList warnings;
    std::vector<Entry> recorded;
    QObject context;
    QObject::connect(&recorder, &Recorder::warning, &context, [&](const QString& t) { warnings << t; });
    QObject::connect(&recorder, &Recorder::recorded, &context, [&](const Entry& e) { recorded.push_back(e); });
    // Its uid goes between the keys of the damaged page.
    const QString uid = QStringLiteral("wpis-%1-y").arg(leaf.median, 4, 10, QLatin1Char('0'));
    recorder.record(MakeEntry(uid, Operation::Write, Utc(2026, 6, 1), {Serial(1, 1, 1, 1, 5000)}));
    ASSERT_TRUE(recorder.flush(30000));

    ASSERT_EQ(warnings.size(), 1) << warnings.join(u' ').toStdString();
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("uszkodzony"))) << warnings[0].toStdString();
    const QStringList now = files();
    ASSERT_EQ(now.size(), 2) << now.join(u' ').toStdString();
    const QString aside = now[0] == QStringLiteral("archiwum.sqlite") ? now[1] : now[0];
    EXPECT_TRUE(aside.startsWith(QStringLiteral("archiwum-uszkodzone-"))) << aside.toStdString();
    // Nothing was written into the damaged file; the entry is in the new archive.
    EXPECT_EQ(FileBytes(dir_.filePath(aside)), damaged);
    ASSERT_EQ(recorded.size(), 1u);
    QString error;
    const std::vector<Entry> kept = OpenOrFail(path())->find(Query{}, &error);
    ASSERT_EQ(kept.size(), 1u) << error.toStdString();
    EXPECT_EQ(kept[0].uid, uid);
}

TEST_F(DamageOnWriteTest, AVehicleSavedOntoADamagedPageIsRefusedAndTheFileLeftAsItWas)
{
    const Leaf leaf = MiddleLeaf(FileBytes(path()), kTableLeaf, QStringLiteral("REJ-(\\d{4})-r"), 1, kEntries);
    ASSERT_GE(leaf.offset, 0);
    zeroPage(leaf.offset);
    const QByteArray damaged = FileBytes(path());

    QStringList warnings;
    std::unique_ptr<Store> store = OpenOrFail(path(), &warnings);
    ASSERT_TRUE(store);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u' ').toStdString();
    EXPECT_FALSE(store->damaged());
    QString error;
    EXPECT_FALSE(store->setVehicle(leaf.median, {RegistrationOf(leaf.median), {}, {}, {}, {}, {}}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("uszkodzony"))) << error.toStdString();
    EXPECT_TRUE(store->damaged());
    store.reset();
    EXPECT_EQ(FileBytes(path()), damaged);
}

}  // namespace
}  // namespace velmora::archive
