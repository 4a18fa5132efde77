// velmora-cli and the service archive, run as a script runs it, against an emulated unit that
// keeps its memory in a state file of its own: the fixture and the cases every kind of archive
// shares.
#pragma once

#include "remotes/remote_records.h"
#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"
#include "settings/settings_file.h"
#include "settings/settings_text.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <span>

namespace velmora::testing {

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline const QByteArray kPassword = QByteArray(VELMORA_DEFAULT_PASSWORD) + "\n";

inline MemoryMap unitMap()
{
    MemoryMap map;
    map.select("V1.61");
    return map;
}

inline QByteArray bytesOf(const DeviceImage& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.bytes().data()), static_cast<qsizetype>(DeviceImage::kSize));
}

inline DeviceImage imageOf(const QByteArray& bytes)
{
    DeviceImage image;
    image.store(0, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
    return image;
}

// The parts of the memory a Zapis writes: SettingsBlock, and for a restore with the records the
// two tables of remotes and tokens.
struct Span {
    std::size_t start;
    std::size_t length;
};
inline Span settingsBlock()
{
    return {unitMap()[MAP_FLAGS], kSettingsBlockLength};
}
inline QByteArray slice(const QByteArray& memory, Span span)
{
    return memory.mid(static_cast<qsizetype>(span.start), static_cast<qsizetype>(span.length));
}

class CliArchiveTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // The archive the runs record into and the archive's commands work on.
    virtual QString archive() const { return QStringLiteral("sqlite:") + path(QStringLiteral("archiwum.sqlite")); }

    // One run: the user's folders are the test's, and the archive only what the test says.
    CliRun run(const QStringList& arguments, const QByteArray& input = {},
               const QList<QPair<QString, QString>>& env = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("VELMORA_ARCHIVE"));
        environment.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("home/.local/share")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("home/.config")));
        // What it prints and how it exits are under test here, not a leak report of Qt's plugins.
        QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        if (!asan.isEmpty())
            environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               asan.replace(QStringLiteral("detect_leaks=1"), QStringLiteral("detect_leaks=0")));
        for (const auto& [name, value] : env)
            environment.insert(name, value);
        QProcess p;
        p.setProcessEnvironment(environment);
        p.start(QStringLiteral(VELMORA_CLI_PATH), arguments);
        EXPECT_TRUE(p.waitForStarted(60'000));
        if (!input.isEmpty())
            p.write(input);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(120'000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
                p.readAllStandardError()};
    }
    // A run on this test's archive.
    CliRun inArchive(QStringList arguments, const QByteArray& input = {}) const
    {
        return run(QStringList{QStringLiteral("--archive"), archive()} + arguments, input);
    }
    // A command on the emulated unit of a state file, with the password, on this test's archive.
    CliRun onUnit(const QString& state, QStringList arguments) const
    {
        return inArchive(QStringList{QStringLiteral("--emulated-state"), path(state), QStringLiteral("--password-stdin")}
                             + arguments,
                         kPassword);
    }

    QJsonObject stateOf(const QString& state) const
    {
        QFile f(path(state));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << state.toStdString();
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    QByteArray memoryOf(const QString& state) const
    {
        return QByteArray::fromHex(
            stateOf(state).value(QStringLiteral("unit")).toObject().value(QStringLiteral("memory")).toString().toLatin1());
    }
    void setMemory(const QString& state, const QByteArray& memory) const
    {
        QJsonObject root = stateOf(state);
        QJsonObject unit = root.value(QStringLiteral("unit")).toObject();
        unit[QStringLiteral("memory")] = QString::fromLatin1(memory.toHex());
        root[QStringLiteral("unit")] = unit;
        QFile f(path(state));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QJsonDocument(root).toJson());
    }
    void setStateFlag(const QString& state, const char* key, bool value) const
    {
        QJsonObject root = stateOf(state);
        QJsonObject unit = root.value(QStringLiteral("unit")).toObject();
        unit[QLatin1String(key)] = value;
        root[QStringLiteral("unit")] = unit;
        QFile f(path(state));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QJsonDocument(root).toJson());
    }
    // A unit fresh from the factory, its state in the file.
    void makeUnit(const QString& state) const
    {
        const CliRun r = run({QStringLiteral("--emulated-state"), path(state), QStringLiteral("info")});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    }
    // A unit with remotes and tokens of its own in every slot, and settings of its own.
    void makeTaughtUnit(const QString& state) const
    {
        makeUnit(state);
        DeviceImage image = imageOf(memoryOf(state));
        const MemoryMap map = unitMap();
        for (const RecordKind kind : {RecordKind::Remote, RecordKind::Token}) {
            const RecordTable table = TableOf(kind, map);
            for (int k = 1; k <= kRecordSlots; ++k) {
                const Record record{0x0A51000u + (kind == RecordKind::Token ? 0x100u : 0u) + static_cast<std::uint32_t>(k),
                                    static_cast<std::uint32_t>(40 + k)};
                WriteRecord(image, table.slot(k), kind, record,
                            table.serialList + static_cast<std::size_t>(k - 1) * kSerialWordLength);
            }
        }
        setMemory(state, bytesOf(image));
    }

    QJsonArray list(const QStringList& options = {}) const
    {
        const CliRun r = inArchive(QStringList{QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--json")}
                                   + options);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out).array();
    }
    QJsonObject shown(qint64 id) const
    {
        const CliRun r =
            inArchive({QStringLiteral("archive"), QStringLiteral("show"), QString::number(id), QStringLiteral("--json")});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out).object();
    }
    static QByteArray hex(const QJsonObject& o, const char* key)
    {
        return QByteArray::fromHex(o.value(QLatin1String(key)).toString().toLatin1());
    }

    // What every archive holds alike, SQLite file or PostgreSQL server: a read, then a write
    // of a changed setting, each with the unit's exact memory.
    void writeIsRecordedWithTheMemoryBeforeAndAfter()
    {
        makeTaughtUnit(QStringLiteral("a.json"));
        ASSERT_EQ(onUnit(QStringLiteral("a.json"), {QStringLiteral("read"), path(QStringLiteral("a.alm"))}).exitCode, 0);
        ASSERT_EQ(run({QStringLiteral("set"), path(QStringLiteral("a.alm")), QStringLiteral("locks.lock.a1_ms=1600"),
                       QStringLiteral("codes.program=97531")})
                      .exitCode,
                  0);
        const QByteArray before = memoryOf(QStringLiteral("a.json"));
        const CliRun r = onUnit(QStringLiteral("a.json"), {QStringLiteral("write"), path(QStringLiteral("a.alm"))});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QByteArray after = memoryOf(QStringLiteral("a.json"));
        ASSERT_NE(before, after);

        const QJsonArray entries = list();
        ASSERT_EQ(entries.size(), 2);  // newest first: the write, then the read
        const QJsonObject write = entries[0].toObject();
        EXPECT_EQ(write.value(QStringLiteral("operation")).toString(), QStringLiteral("write"));
        EXPECT_TRUE(write.value(QStringLiteral("succeeded")).toBool());
        EXPECT_EQ(entries[1].toObject().value(QStringLiteral("operation")).toString(), QStringLiteral("read"));
        // The same car: its remotes make it one installation.
        EXPECT_EQ(write.value(QStringLiteral("installation")), entries[1].toObject().value(QStringLiteral("installation")));

        const QJsonObject entry = shown(write.value(QStringLiteral("id")).toInteger());
        EXPECT_EQ(hex(entry, "imageBefore"), before);
        EXPECT_EQ(hex(entry, "imageAfter"), after);
        EXPECT_EQ(entry.value(QStringLiteral("settings")).toObject().value(QStringLiteral("codes.program")).toString(),
                  QStringLiteral("97531"));

        // A dry run writes nothing and records nothing.
        ASSERT_EQ(onUnit(QStringLiteral("a.json"), {QStringLiteral("write"), path(QStringLiteral("a.alm")),
                                                     QStringLiteral("--dry-run")})
                      .exitCode,
                  0);
        EXPECT_EQ(list().size(), 2);
    }

    // The settings of the car's unit, and on request its remotes and tokens, onto replacement
    // units from the factory, byte for byte, through the guarded Zapis.
    void restoreOntoReplacementUnits()
    {
        // The car's own unit: remotes and tokens taught, settings of the fitter's.
        makeTaughtUnit(QStringLiteral("auto.json"));
        ASSERT_EQ(onUnit(QStringLiteral("auto.json"), {QStringLiteral("read"), path(QStringLiteral("a.alm"))}).exitCode, 0);
        ASSERT_EQ(run({QStringLiteral("set"), path(QStringLiteral("a.alm")), QStringLiteral("locks.lock.a1_ms=1600"),
                       QStringLiteral("anti_theft.active=true"), QStringLiteral("codes.program=97531")})
                      .exitCode,
                  0);
        ASSERT_EQ(onUnit(QStringLiteral("auto.json"), {QStringLiteral("write"), path(QStringLiteral("a.alm"))}).exitCode, 0);
        const QByteArray car = memoryOf(QStringLiteral("auto.json"));
        const QString id = QString::number(list()[0].toObject().value(QStringLiteral("id")).toInteger());

        struct Case {
            const char* state;
            bool records;
        };
        for (const Case c : {Case{"zastepcza1.json", false}, Case{"zastepcza2.json", true}}) {
            SCOPED_TRACE(c.state);
            // A replacement unit from the factory.
            const QString state = QString::fromLatin1(c.state);
            makeUnit(state);
            const QByteArray fresh = memoryOf(state);
            ASSERT_NE(slice(fresh, settingsBlock()), slice(car, settingsBlock()));
            QStringList arguments = {QStringLiteral("archive"), QStringLiteral("restore"), id};
            if (c.records)
                arguments << QStringLiteral("--records");
            const CliRun r = onUnit(state, arguments);
            ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
            EXPECT_TRUE(r.out.contains("1600 ms")) << r.out.toStdString();
            // The settings, with --records the two tables too, and nothing else of the unit's memory.
            QByteArray expected = fresh;
            std::vector<Span> written = {settingsBlock()};
            if (c.records) {
                for (const RecordKind kind : {RecordKind::Remote, RecordKind::Token})
                    written.push_back({TableOf(kind, unitMap()).start, TableOf(kind, unitMap()).length()});
            }
            for (const Span span : written)
                expected.replace(static_cast<qsizetype>(span.start), static_cast<qsizetype>(span.length), slice(car, span));
            EXPECT_EQ(memoryOf(state).toHex().toStdString(), expected.toHex().toStdString());
        }
        // Each restore is a write in the archive, with the replacement's memory before and after.
        const QJsonArray entries = list();
        ASSERT_EQ(entries.size(), 4);
        const QJsonObject restore = shown(entries[0].toObject().value(QStringLiteral("id")).toInteger());
        EXPECT_EQ(restore.value(QStringLiteral("operation")).toString(), QStringLiteral("write"));
        EXPECT_EQ(hex(restore, "imageAfter"), memoryOf(QStringLiteral("zastepcza2.json")));
    }

    QTemporaryDir dir;
};

}  // namespace velmora::testing
