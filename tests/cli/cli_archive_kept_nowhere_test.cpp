// velmora-cli where the entry of a run can be kept nowhere: the archive's disk full, read-only
// or its file immutable, and for a workshop's server that is away, the outbox so. The unit is
// served, and the run says on stderr that its entry is lost and exits 7.
#include "cli_archive_fixture.h"
#include "postgres_test_server.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace velmora::testing {
namespace {

// A small tmpfs of the test's own (mounting needs root; the test is skipped without it).
class SmallDisk {
public:
    explicit SmallDisk(QString at) : at_(std::move(at))
    {
        QDir().mkpath(at_);
        mounted_ = Run({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                        QStringLiteral("size=1m"), QStringLiteral("tmpfs"), at_});
    }
    ~SmallDisk()
    {
        if (mounted_)
            Run({QStringLiteral("umount"), at_});
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const QString& path() const { return at_; }

    // Fills what is left with a file of zeros.
    void fill() const
    {
        QFile f(QDir(at_).filePath(QStringLiteral("fill")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
        const QByteArray chunk(4096, '\0');
        while (f.write(chunk) == chunk.size()) {
        }
    }
    bool makeReadOnly() const
    {
        return Run({QStringLiteral("mount"), QStringLiteral("-o"), QStringLiteral("remount,ro"), at_});
    }

    static bool Run(const QStringList& command)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(command.first(), command.mid(1));
        return p.waitForFinished(30'000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

private:
    QString at_;
    bool mounted_ = false;
};

// chattr +i on a file, taken back at the end (so that the test's folder can be removed).
class Immutable {
public:
    explicit Immutable(QString file) : file_(std::move(file))
    {
        set_ = SmallDisk::Run({QStringLiteral("chattr"), QStringLiteral("+i"), file_});
    }
    ~Immutable()
    {
        if (set_)
            SmallDisk::Run({QStringLiteral("chattr"), QStringLiteral("-i"), file_});
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    bool set() const { return set_; }

private:
    QString file_;
    bool set_ = false;
};

enum class Where { SqliteFile, OutboxOfAServerAway };
enum class How { DiskFull, ReadOnlyDisk, ImmutableFile };

struct Case {
    const char* name;
    Where where;
    How how;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class CliKeptNowhereTest : public CliArchiveTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override { ASSERT_TRUE(server.ready()); }
    QString archive() const override
    {
        return GetParam().where == Where::SqliteFile ? QStringLiteral("sqlite:") + path(QStringLiteral("disk/archiwum.sqlite"))
                                                     : QStringLiteral("postgresql:") + server.conninfo();
    }
    // The file that takes the entry: the archive's, or the outbox in the data folder.
    QString keeper() const
    {
        return GetParam().where == Where::SqliteFile ? path(QStringLiteral("disk/archiwum.sqlite"))
                                                     : path(QStringLiteral("disk/Velmora/archiwum-wysylka.sqlite"));
    }
    CliRun read(const QString& output) const
    {
        return run({QStringLiteral("--archive"), archive(), QStringLiteral("--emulated-state"), path(QStringLiteral("a.json")),
                    QStringLiteral("--password-stdin"), QStringLiteral("read"), path(output)},
                   kPassword, {{QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("disk"))}});
    }

    test::OwnServer server;
};

TEST_P(CliKeptNowhereTest, TheUnitIsServedAndTheLostEntryIsSaidWithExitSeven)
{
    makeUnit(QStringLiteral("a.json"));
    std::unique_ptr<SmallDisk> disk;
    if (GetParam().how != How::ImmutableFile) {
        disk = std::make_unique<SmallDisk>(path(QStringLiteral("disk")));
        if (!disk->mounted())
            GTEST_SKIP() << "mounting a tmpfs is not permitted here (the test needs root)";
    }
    if (GetParam().where == Where::OutboxOfAServerAway) {
        ASSERT_TRUE(server.pause());
    }

    // The first run keeps its entry: the file that keeps it is made.
    CliRun r = read(QStringLiteral("first.alm"));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_TRUE(QFile::exists(keeper()));

    std::unique_ptr<Immutable> immutable;
    switch (GetParam().how) {
    case How::DiskFull:
        disk->fill();
        break;
    case How::ReadOnlyDisk:
        ASSERT_TRUE(disk->makeReadOnly());
        break;
    case How::ImmutableFile:
        immutable = std::make_unique<Immutable>(keeper());
        if (!immutable->set())
            GTEST_SKIP() << "chattr +i is not supported on the filesystem of " << keeper().toStdString();
        break;
    }

    r = read(QStringLiteral("second.alm"));
    EXPECT_EQ(r.exitCode, 7) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("second.alm")))) << "the unit was served";
    const QString err = QString::fromUtf8(r.err);
    EXPECT_TRUE(err.contains(QStringLiteral("Błąd: archiwum nie przyjęło wpisu z tego uruchomienia, a nie ma go gdzie "
                                            "przechować: centrala została obsłużona, ale wpis przepadł.")))
        << r.err.toStdString();
    // SQLite's reasons are said in Polish; only libpq's message may follow, in brackets.
    for (const char* english : {"readonly", "disk I/O", "database or disk is full", "Unable to", "constraint"})
        EXPECT_FALSE(err.contains(QLatin1StringView(english))) << r.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, CliKeptNowhereTest,
                         ::testing::Values(Case{"SqliteDiskFull", Where::SqliteFile, How::DiskFull},
                                           Case{"SqliteReadOnlyDisk", Where::SqliteFile, How::ReadOnlyDisk},
                                           Case{"SqliteImmutable", Where::SqliteFile, How::ImmutableFile},
                                           Case{"OutboxDiskFull", Where::OutboxOfAServerAway, How::DiskFull},
                                           Case{"OutboxReadOnlyDisk", Where::OutboxOfAServerAway, How::ReadOnlyDisk},
                                           Case{"OutboxImmutable", Where::OutboxOfAServerAway, How::ImmutableFile}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::testing
