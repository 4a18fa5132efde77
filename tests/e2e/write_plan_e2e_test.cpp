// One plan of a write, said by every face: the pages' "Zmiany", velmora-cli write and the
// Archiwum window's differences list the same changes for the same unit and file.
#include "e2e/pending_changes_fixture.h"

#include "archive_ui/entry_texts.h"
#include "cli/cli.h"
#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"
#include "settings/write_plan.h"

#include <QTextStream>

namespace velmora::testing::pages {
namespace {

QByteArray Bytes(const Memory& m)
{
    return QByteArray(reinterpret_cast<const char*>(m.data()), static_cast<qsizetype>(m.size()));
}

Settings SettingsOf(const Memory& m)
{
    DeviceImage image;
    image.store(0, std::span<const std::uint8_t>(m.data(), m.size()));
    MemoryMap map;
    map.select("V1.61");
    return DecodeSettings(image, map);
}

class WritePlanTest : public PendingChangesFixture {
protected:
    // What `velmora-cli write PATH --dry-run` lists for a unit holding `held`: its change lines
    // and its summary line.
    std::pair<QStringList, QString> cliDryRun(const Memory& held, const QString& path)
    {
        emulator::EmulatedBackend cliBackend;
        emulator::EmulatedUnit cliUnit(time, QStringLiteral("V1.61"));
        cliUnit.memory() = held;
        cliBackend.plug(cliUnit);
        QString out, err;
        QTextStream o(&out), e(&err);
        cli::CliEnvironment env{cliBackend, time, o, e, exeDir(),
                                [](bool) { return std::optional<QString>(QString::fromLatin1(kPassword)); }};
        EXPECT_EQ(cli::RunCli({QStringLiteral("write"), path, QStringLiteral("--dry-run")}, env), cli::kDone) << err.toStdString();
        for (const std::string& command : Commands(cliUnit.wireLog()))
            EXPECT_FALSE(command.starts_with("WRITE")) << command;
        QStringList lines;
        QString summary;
        for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.startsWith(QStringLiteral("  ")))
                lines << line.trimmed();
            else if (line.contains(QStringLiteral("nic nie zapisano")))
                summary = line.section(QStringLiteral(": "), 1);
        }
        return {lines, summary};
    }
};

TEST_F(WritePlanTest, PagesCommandLineAndArchiveListTheSameChanges)
{
    const Memory held = emulator::EmulatedUnit::factoryMemory();
    const Memory wanted = OtherMemory();
    connectAndEnter(held);
    const QString path = writeSettingsFile(wanted);
    loadSettingsFile(path);

    const WritePlan plan = PlanWrite(SettingsOf(held), SettingsOf(wanted));
    QStringList planned;
    for (const SettingChange& c : plan.changes)
        planned << c.line();
    // A fixture that changes settings on several pages, one of every kind.
    ASSERT_GE(planned.size(), 10);
    EXPECT_FALSE(plan.refusal);

    EXPECT_EQ(changesListed(), planned);

    const auto [cliLines, summary] = cliDryRun(held, path);
    EXPECT_EQ(cliLines, planned);
    EXPECT_EQ(summary, plan.countText() + QStringLiteral(", nic nie zapisano (--dry-run)"));

    QStringList archived = DifferenceText(Bytes(held), QStringLiteral("V1.61"), Bytes(wanted), QStringLiteral("V1.61"))
                               .split(QLatin1Char('\n'));
    archived.removeIf([](const QString& line) {
        return line.startsWith(QStringLiteral("Pilot ")) || line.startsWith(QStringLiteral("Token "));
    });
    EXPECT_EQ(archived, planned);
}

}  // namespace
}  // namespace velmora::testing::pages
