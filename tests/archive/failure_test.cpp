/*
 * Brings an archive file into a bad state and checks what the caller is told and what is left on
 * disk: a newer schema, damaged bytes, a lock, no room, no right to write. The fixture gives each
 * test a folder of its own. Damage from outside is done while no store is open on the file,
 * whereas the lock and the page limits are set with the store already open. Several tests end by
 * using the archive again, to show that the failure did not spoil it.
 */
#include "archive/archive_recorder.h"
#include "archive/archive_store.h"
#include "archive/sql_store.h"
#include "archive_test_support.h"
#include "support/folder_refusing_new_files.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <ostream>

namespace velmora::archive {
namespace {

using namespace testing;

class ArchiveFailureTest : public ::testing::Test {
protected:
    QString path() const { return dir_.filePath(QStringLiteral("archiwum.sqlite")); }
    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // A real archive with some entries in it.
    void makeArchive(int entries)
    {
        // The store lives only as long as this call, so the caller gets a file that it can alter
        // or replace with no store open on it.
        std::unique_ptr<Store> store = OpenOrFail(path());
        ASSERT_TRUE(store);
        for (int i = 0; i < entries; ++i) {
            // Entries are a minute apart, and i % 200 keeps the last part of the serial within 0
            // to 199.
            Entry e = MakeEntry(QStringLiteral("e%1").arg(i), Operation::Write, Utc(2026, 1, 1).addSecs(i * 60),
                                {Serial(1, 1, 1, 1, static_cast<quint32>(i % 200))});
            QString error;
            ASSERT_TRUE(store->add(e, &error)) << error.toStdString();
        }
    }

    // Replaces whatever stands at the path, or creates it. The file is closed on return, so a
    // store opened next sees all the bytes.
    void put(const QByteArray& bytes) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir dir_;
};

TEST_F(ArchiveFailureTest, NewerSchemaIsRefusedAndTheFileLeftByteForByte)
{
    makeArchive(3);
    {
        // The inner block ends this connection before the bytes are read for the comparison.
        RawConnection raw(path());
        // One above the current version is the smallest step that counts as newer.
        ASSERT_TRUE(raw.exec(QStringLiteral("UPDATE archive_schema SET version = %1").arg(kSchemaVersion + 1)));
    }
    const QByteArray before = FileBytes(path());
    // The list of names, hidden ones too, would show a copy or a journal left beside an otherwise
    // unchanged file.
    const QStringList filesBefore = files();

    QString error;
    QStringList warnings;
    EXPECT_EQ(Store::open(SqliteAt(path()), &warnings, &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("nowszy program"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("wersja bazy %1").arg(kSchemaVersion + 1))) << error.toStdString();
    EXPECT_TRUE(warnings.isEmpty());  // not taken for a damaged file either
    EXPECT_EQ(FileBytes(path()), before);
    EXPECT_EQ(files(), filesBefore);
}

struct DamageCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing; what they need
    // comes in as arguments.
    void (*damage)(ArchiveFailureTest& test, const QString& path);
};

// GoogleTest finds this by the argument's namespace and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// The fixed seed gives the same bytes in each run, so a failure can be repeated. A shorter result
// is the beginning of a longer one; tests that must tell two apart go by size.
QByteArray Garbage(int size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator random(20);
    for (char& b : bytes)
        b = static_cast<char>(random.bounded(256));
    return bytes;
}

void Truncate(const QString& path, qint64 size)
{
    QFile f(path);
    ASSERT_TRUE(f.resize(size));
}

// Each damage gets the path of a closed archive of 60 entries. Its QFile closes when the lambda
// returns, so the bytes are on disk before the test reads them.
const DamageCase kDamageCases[] = {
    {"GarbageBytes", [](ArchiveFailureTest&, const QString& path) {
         QFile f(path);
         // WriteOnly by itself truncates in Qt, so nothing of the real archive remains behind the
         // garbage.
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(Garbage(20000));
     }},
    {"TextFile", [](ArchiveFailureTest&, const QString& path) {
         QFile f(path);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("[SAVEDIALOG]\nPATH=/a/\n");
     }},
    {"TruncatedRealArchive", [](ArchiveFailureTest&, const QString& path) {
         // The first half stays as it was, so the file still begins with a proper SQLite header
         // and only its length gives it away.
         Truncate(path, QFileInfo(path).size() / 2);
     }},
    {"RealArchiveWithAPageOverwritten", [](ArchiveFailureTest&, const QString& path) {
         QFile f(path);
         // ReadWrite keeps the contents, unlike WriteOnly; only the range written below changes.
         ASSERT_TRUE(f.open(QIODevice::ReadWrite));
         // Bytes 12288 to 16383, the fourth page when pages are 4096 bytes. The header on the
         // first page is left intact, so looking at the start of the file is not enough to notice
         // this damage.
         f.seek(4096 * 3);
         f.write(Garbage(4096));
     }},
};

class DamagedArchiveTest : public ArchiveFailureTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedArchiveTest, IsMovedAsideKeptAndANewOneStartedWithAWarning)
{
    makeArchive(60);
    GetParam().damage(*this, path());
    // Taken after the damage and before the opening: the file moved aside must hold exactly these
    // bytes.
    const QByteArray damaged = FileBytes(path());

    QStringList warnings;
    std::unique_ptr<Store> store = OpenOrFail(path(), &warnings);
    ASSERT_TRUE(store);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("uszkodzony"))) << warnings[0].toStdString();

    const QStringList now = files();
    // Two files and no more: the new archive and the old one, with no journal or second copy.
    ASSERT_EQ(now.size(), 2) << now.join(u' ').toStdString();
    // Whichever of the two is not the archive is the one moved aside, so the test does not depend
    // on how the names sort.
    const QString aside = now[0] == QStringLiteral("archiwum.sqlite") ? now[1] : now[0];
    EXPECT_TRUE(aside.startsWith(QStringLiteral("archiwum-uszkodzone-"))) << aside.toStdString();
    EXPECT_TRUE(aside.endsWith(QStringLiteral(".sqlite"))) << aside.toStdString();
    EXPECT_TRUE(warnings[0].contains(dir_.filePath(aside))) << warnings[0].toStdString();
    EXPECT_EQ(FileBytes(dir_.filePath(aside)), damaged);

    // The new archive works.
    QString error;
    // The new archive starts empty; none of the 60 entries is carried over.
    EXPECT_TRUE(store->find(Query{}, &error).empty());
    Entry e = MakeEntry(QStringLiteral("new"), Operation::Read, Utc(2026, 5, 5));
    EXPECT_TRUE(store->add(e, &error)) << error.toStdString();
}

// The case names become the ends of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Damage, DamagedArchiveTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArchiveFailureTest, AFileMovedAsideBeforeIsNeverOverwritten)
{
    // Each file has a size of its own, by which it is recognised later. The store opened in each
    // ASSERT_TRUE is a temporary, gone before the next put() replaces the new archive.
    put(Garbage(5000));
    ASSERT_TRUE(OpenOrFail(path()));
    put(Garbage(7000));
    ASSERT_TRUE(OpenOrFail(path()));
    put(Garbage(9000));
    ASSERT_TRUE(OpenOrFail(path()));
    QStringList aside = files();
    aside.removeAll(QStringLiteral("archiwum.sqlite"));
    ASSERT_EQ(aside.size(), 3) << aside.join(u' ').toStdString();
    QList<qint64> sizes;
    for (const QString& name : aside)
        sizes << QFileInfo(dir_.filePath(name)).size();
    // The order of the names need not be the order of the moves, so the sizes are sorted before
    // they are compared.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (QList<qint64>{5000, 7000, 9000}));
}

TEST_F(ArchiveFailureTest, ARecorderSaysTheFileWasDamagedAndGoesOnRecording)
{
    put(Garbage(3000));
    Recorder recorder(SqliteAt(path()), QStringLiteral("S"), QStringLiteral("velmora"));
    QStringList warnings;
    // Declared after the list, so it is destroyed first and takes the connection with it; the
    // lambda cannot outlive the list it writes to.
    QObject context;
    QObject::connect(&recorder, &Recorder::warning, &context, [&](const QString& t) { warnings << t; });
    recorder.record(MakeEntry({}, Operation::Read, {}));
    // The warnings are read straight after this, with no event loop run here, so the warning must
    // have arrived by the time flush() returns.
    ASSERT_TRUE(recorder.flush(30000));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("uszkodzony"))) << warnings[0].toStdString();
    QString error;
    // Read through a second store while the recorder still lives: the entry that met the damaged
    // file is in the new archive.
    EXPECT_EQ(OpenOrFail(path())->find(Query{}, &error).size(), 1u);
}

TEST_F(ArchiveFailureTest, LockedArchiveIsSaidAndTheEntryCanBeAddedOnceFree)
{
    std::unique_ptr<Store> store = OpenOrFail(path());
    ASSERT_TRUE(store);
    RawConnection other(path());
    // The store is already open, so it is add() that meets the lock, not the opening.
    ASSERT_TRUE(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    Entry e = MakeEntry(QStringLiteral("x"), Operation::Write, Utc(2026, 1, 1), {Serial(1, 1, 1, 1, 1)});
    QString error;
    EXPECT_FALSE(store->add(e, &error));
    EXPECT_EQ(error, QStringLiteral("Archiwum „%1” jest zajęte przez inny program (baza zablokowana).").arg(path()));
    // Nothing was written in this transaction; ending it only gives up the lock.
    ASSERT_TRUE(other.exec(QStringLiteral("COMMIT")));
    // The same Entry object goes in again, so a refused add() must leave it fit for another try.
    EXPECT_TRUE(store->add(e, &error)) << error.toStdString();
    EXPECT_EQ(store->find(Query{}, &error).size(), 1u);
}

TEST_F(ArchiveFailureTest, FullDiskIsSaidAndNothingHalfStored)
{
    std::unique_ptr<Store> store = OpenOrFail(path());
    ASSERT_TRUE(store);
    // SQLite keeps max_page_count per connection, so the limit has to be set on the store's own
    // one; a second connection would not restrict it.
    auto* sql = dynamic_cast<SqlStore*>(store.get());
    ASSERT_NE(sql, nullptr);
    QSqlQuery q(sql->database());
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
    const int pages = q.value(0).toInt();
    // Ends the read, so that no open statement stands in the way of the next ones.
    q.finish();
    // No page more than the file has: as a disk with no room left.
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
    q.finish();

    QString error;
    int added = 0;
    // Entries may still fit into free space in the pages there are. On the break, added is both
    // the number stored and the index of the refused one: if e7 fails, e0 to e6 are in and added
    // is 7.
    for (; added < 100; ++added) {
        Entry e = MakeEntry(QStringLiteral("e%1").arg(added), Operation::Write, Utc(2026, 1, 1).addSecs(added),
                            {Serial(1, 1, 1, 1, static_cast<quint32>(added))});
        if (!store->add(e, &error))
            break;
    }
    // Reaching 100 would mean that the limit was never met and the checks below prove nothing.
    ASSERT_LT(added, 100);
    EXPECT_EQ(error, QStringLiteral("Brak miejsca na dysku dla archiwum „%1”.").arg(path()));
    const std::vector<Entry> kept = store->find(Query{}, &error);
    EXPECT_EQ(static_cast<int>(kept.size()), added);  // the failed one is not there in part

    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA max_page_count = 1000000")));
    q.finish();
    // Takes the uid of the refused entry, which nothing left behind may block.
    Entry again = MakeEntry(QStringLiteral("e%1").arg(added), Operation::Write, Utc(2026, 2, 1));
    EXPECT_TRUE(store->add(again, &error)) << error.toStdString();
}

TEST_F(ArchiveFailureTest, ABulkAddStoresAllOrNone)
{
    std::unique_ptr<Store> store = OpenOrFail(path());
    auto* sql = dynamic_cast<SqlStore*>(store.get());
    ASSERT_NE(sql, nullptr);
    std::vector<Entry> entries;
    for (int i = 0; i < 40; ++i)
        entries.push_back(MakeEntry(QStringLiteral("b%1").arg(i), Operation::Write, Utc(2026, 1, 1).addSecs(i),
                                    {Serial(1, 1, 1, 1, static_cast<quint32>(i))}));
    QSqlQuery q(sql->database());
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
    const int pages = q.value(0).toInt();
    q.finish();
    // Two pages of growth are too few for the 40 entries, as the refusal below requires.
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 2)));
    q.finish();
    QString error;
    EXPECT_FALSE(sql->addAll(entries, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Brak miejsca"))) << error.toStdString();
    // After the failure the caller's entries must not carry ids of rows that were rolled back.
    EXPECT_EQ(entries.front().id, 0);
    EXPECT_TRUE(store->find(Query{}, &error).empty());

    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA max_page_count = 1000000")));
    q.finish();
    // The same vector is used again, now with room, and gets its ids in the order of the entries.
    ASSERT_TRUE(sql->addAll(entries, &error)) << error.toStdString();
    EXPECT_GT(entries.back().id, entries.front().id);
    EXPECT_EQ(store->find(Query{}, &error).size(), 40u);
}

#ifndef _WIN32
// While this lives, the archive file and its folder are read-only to this thread: their
// permissions say so, and as root the thread works under another user's file-system identity
// (setfsuid), so the kernel itself refuses, as it would refuse a fitter.
class ReadOnlyArchive {
public:
    ReadOnlyArchive(const QString& folder, const QString& file) : folder_(folder), file_(file)
    {
        // Group and others get the right to read as well, because the identity taken on below may
        // be neither the owner nor in the group.
        const auto read = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        const auto exec = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        QFile::setPermissions(file_, read);
        QFile::setPermissions(folder_, read | exec);
        // Permission bits do not bind root, so only root needs the switch. It comes after the
        // permissions are set, since the other user could not change files it does not own.
        if (geteuid() == 0) {
            setfsuid(velmora::testing::FolderRefusingNewFiles::kOtherUser);
            switched_ = true;
        }
    }
    ~ReadOnlyArchive()
    {
        // The identity goes back first; without it the permissions below could not be restored.
        if (switched_)
            setfsuid(0);
        // The folder must be writable again before the fixture's temporary folder is removed with
        // its contents.
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(file_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // A copy would restore the permissions and the identity while the first object still relies on
    // them.
    ReadOnlyArchive(const ReadOnlyArchive&) = delete;
    ReadOnlyArchive& operator=(const ReadOnlyArchive&) = delete;

private:
    QString folder_;
    QString file_;
    bool switched_ = false;
};

TEST_F(ArchiveFailureTest, ReadOnlyArchiveIsReadAndRefusesNewEntriesWithAReason)
{
    makeArchive(2);
    // Comes after makeArchive(), which has to write, and before the store, which is thus closed
    // before the rights return.
    ReadOnlyArchive readOnly(dir_.path(), path());
    // Makes sure that the refusal really holds here before the store is judged by it.
    ASSERT_FALSE(velmora::testing::FolderRefusingNewFiles::writable(path()));

    std::unique_ptr<Store> store = OpenOrFail(path());
    ASSERT_TRUE(store);
    QString error;
    EXPECT_EQ(store->find(Query{}, &error).size(), 2u) << error.toStdString();
    Entry e = MakeEntry(QStringLiteral("x"), Operation::Write, Utc(2026, 1, 1));
    EXPECT_FALSE(store->add(e, &error));
    EXPECT_EQ(error, QStringLiteral("Nie można zapisać archiwum „%1”: brak prawa zapisu do pliku albo jego "
                                    "folderu.")
                         .arg(path()));
}

TEST_F(ArchiveFailureTest, FolderThatTakesNoNewFileCannotHoldANewArchive)
{
    velmora::testing::FolderRefusingNewFiles folder(dir_.path());
    ASSERT_TRUE(folder.refusesNewFiles());
    QString error;
    // There is no file yet, so opening would have to create one. The caller passes null for the
    // warnings and gets its reason through the error alone.
    EXPECT_EQ(Store::open(SqliteAt(path()), nullptr, &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("brak prawa zapisu"))) << error.toStdString();
    EXPECT_TRUE(error.contains(path())) << error.toStdString();
}
#endif

}  // namespace
}  // namespace velmora::archive
