// What velmora-cli gives a script is the same in every language it speaks: each command with a
// machine output is run in Polish and in English on the same unit, files and archive, and its
// exit code and standard output are compared byte for byte.
#include "cli_archive_fixture.h"

#include <QDir>

namespace velmora::testing {
namespace {

class CliMachineOutputsTest : public CliArchiveTest {
protected:
    // One run in a language; the system's language is the suite's own, so only --lang decides.
    CliRun in(const char* language, const QStringList& arguments, const QByteArray& input = {}) const
    {
        return run(QStringList{QStringLiteral("--lang"), QString::fromLatin1(language)} + arguments, input);
    }
    QStringList unitOptions() const
    {
        return {QStringLiteral("--emulated-state"), path(QStringLiteral("unit.json")), QStringLiteral("--password-stdin")};
    }
    QStringList archiveOption() const { return {QStringLiteral("--archive"), archive()}; }
};

TEST_F(CliMachineOutputsTest, ExitCodesJsonAndCsvAreTheSameInPolishAndEnglish)
{
    makeUnit(QStringLiteral("unit.json"));
    const QString a = path(QStringLiteral("a.alm"));
    const QString b = path(QStringLiteral("b.alm"));
    // Entry 1 reads the unit; entry 2 writes to it settings that differ in a number, a switch
    // and a choice, so that the changes name captions and values of every kind.
    ASSERT_EQ(run(archiveOption() + unitOptions() + QStringList{QStringLiteral("read"), a}, kPassword).exitCode, 0);
    ASSERT_TRUE(QFile::copy(a, b));
    const CliRun set = run({QStringLiteral("set"), b, QStringLiteral("locks.unlock.a1_ms=1000"),
                            QStringLiteral("anti_theft.active=true"), QStringLiteral("anti_theft.authorisation=token")});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    ASSERT_EQ(run(archiveOption() + unitOptions() + QStringList{QStringLiteral("write"), b}, kPassword).exitCode, 0);

    struct Case {
        const char* what;
        QStringList arguments;
        bool password;
        int exitCode;
        bool human = false;  // the output is for a person: only the exit code is the script's
    };
    const QStringList unit = unitOptions();
    const QStringList inArchive = archiveOption();
    const std::vector<Case> cases = {
        {"show --json of a file", {QStringLiteral("show"), a, QStringLiteral("--json")}, false, 0},
        {"show --json of the unit", unit + QStringList{QStringLiteral("show"), QStringLiteral("--unit"), QStringLiteral("--json")}, true, 0},
        {"history --json", unit + QStringList{QStringLiteral("history"), QStringLiteral("--json")}, true, 0},
        {"history --csv", unit + QStringList{QStringLiteral("history"), QStringLiteral("--csv")}, true, 0},
        {"archive list --json", inArchive + QStringList{QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--json")}, false, 0},
        {"archive show --json of a read", inArchive + QStringList{QStringLiteral("archive"), QStringLiteral("show"), QStringLiteral("1"), QStringLiteral("--json")}, false, 0},
        {"archive show --json of a write", inArchive + QStringList{QStringLiteral("archive"), QStringLiteral("show"), QStringLiteral("2"), QStringLiteral("--json")}, false, 0},
        {"archive diff --json of two entries", inArchive + QStringList{QStringLiteral("archive"), QStringLiteral("diff"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("--json")}, false, 1},
        {"archive diff --json against the unit", inArchive + unit + QStringList{QStringLiteral("archive"), QStringLiteral("diff"), QStringLiteral("1"), QStringLiteral("--json")}, true, 1},
        {"archive diff --json of the same settings", inArchive + QStringList{QStringLiteral("archive"), QStringLiteral("diff"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("--json")}, false, 0},
        // Exit codes of what the command line refuses or cannot do.
        {"diff of settings that differ", {QStringLiteral("diff"), a, b}, false, 1, true},
        {"an unknown command", {QStringLiteral("frobnicate")}, false, 2},
        {"an unknown option", {QStringLiteral("show"), a, QStringLiteral("--frobnicate")}, false, 2},
        {"an unknown archive entry", inArchive + QStringList{QStringLiteral("archive"), QStringLiteral("show"), QStringLiteral("99"), QStringLiteral("--json")}, false, 2},
        {"a wrong password", unit + QStringList{QStringLiteral("history"), QStringLiteral("--json")}, false, 4},
        {"a file that is not there", {QStringLiteral("show"), path(QStringLiteral("brak.alm")), QStringLiteral("--json")}, false, 6},
        {"an archive backup read back", inArchive + QStringList{QStringLiteral("archive"), QStringLiteral("import"), path(QStringLiteral("brak.jsonl"))}, false, 6},
    };
    for (const Case& c : cases) {
        const QByteArray input = c.password ? kPassword : QByteArray("nie-to-haslo\n");
        const CliRun polish = in("pl", c.arguments, input);
        const CliRun english = in("en", c.arguments, input);
        EXPECT_EQ(polish.exitCode, c.exitCode) << c.what << ": " << polish.err.toStdString();
        EXPECT_EQ(english.exitCode, polish.exitCode) << c.what << ": " << english.err.toStdString();
        if (!c.human) {
            EXPECT_EQ(english.out, polish.out) << c.what;
        }
        if (c.exitCode == 0 || c.exitCode == 1) {
            EXPECT_FALSE(polish.out.isEmpty()) << c.what;
        }
    }

    // The runs did speak two languages: what a person reads is not the same.
    const CliRun polishText = in("pl", {QStringLiteral("show"), a});
    const CliRun englishText = in("en", {QStringLiteral("show"), a});
    EXPECT_EQ(englishText.exitCode, 0) << englishText.err.toStdString();
    EXPECT_NE(englishText.out, polishText.out);
    // And the changes a script reads name the settings in the words the tables are written in.
    const CliRun changes = in("en", inArchive + QStringList{QStringLiteral("archive"), QStringLiteral("diff"),
                                                             QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("--json")});
    const QJsonArray list = QJsonDocument::fromJson(changes.out).array();
    ASSERT_FALSE(list.isEmpty()) << changes.out.toStdString();
    // This process installs no translation: its texts are the tables' own.
    bool wordsSeen = false;
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        const QString id = o.value(QStringLiteral("id")).toString();
        ASSERT_GE(FindSetting(id), 0) << id.toStdString();
        const SettingDef& def = SettingTable()[static_cast<std::size_t>(FindSetting(id))];
        EXPECT_EQ(o.value(QStringLiteral("caption")).toString(), def.fullLabel()) << id.toStdString();
        QStringList words;
        if (def.kind == SettingKind::Switch)
            words = {QStringLiteral("tak"), QStringLiteral("nie")};
        if (def.kind == SettingKind::Choice)
            words << QStringLiteral("brak wyboru");
        for (std::size_t i = 0; def.kind == SettingKind::Choice && i < def.choices.size(); ++i)
            words << def.choiceText(i);
        if (words.isEmpty())
            continue;
        wordsSeen = true;
        for (const char* key : {"before", "after"})
            EXPECT_TRUE(words.contains(o.value(QLatin1String(key)).toString())) << id.toStdString() << " " << key;
    }
    EXPECT_TRUE(wordsSeen) << changes.out.toStdString();
}

// What a person reads on standard error is in the run's language, whichever folder of the
// program has it to say: the command line's own, the settings' refusal, the archive's and the
// system's reasons, and the title of a box the window would show.
TEST_F(CliMachineOutputsTest, MessagesOnStandardErrorAreInTheRunsLanguage)
{
    makeUnit(QStringLiteral("unit.json"));
    const QString a = path(QStringLiteral("a.alm"));
    ASSERT_EQ(run(unitOptions() + QStringList{QStringLiteral("read"), a}, kPassword).exitCode, 0);
    QFile blocker(path(QStringLiteral("plik")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString archiveUnderAFile = QStringLiteral("sqlite:") + path(QStringLiteral("plik/archiwum.sqlite"));

    struct Case {
        const char* what;
        QStringList arguments;
        QByteArray polish;  // how standard error starts
        QByteArray english;
    };
    const std::vector<Case> cases = {
        {"an unknown option", {QStringLiteral("show"), a, QStringLiteral("--frobnicate")},
         "Nieznana opcja \"--frobnicate\".", "Unknown option \"--frobnicate\"."},
        {"a value the settings refuse", {QStringLiteral("set"), a, QStringLiteral("locks.unlock.a1_ms=abc")},
         "Ustawienie \"locks.unlock.a1_ms\": ", "Setting \"locks.unlock.a1_ms\": "},
        {"a file that is not there", {QStringLiteral("show"), path(QStringLiteral("brak.alm"))},
         "Nie można otworzyć pliku ", "The file "},
        {"an archive that cannot be made",
         {QStringLiteral("--archive"), archiveUnderAFile, QStringLiteral("archive"), QStringLiteral("list")},
         "Nie można utworzyć folderu archiwum", "The archive folder"},
    };
    for (const Case& c : cases) {
        const CliRun polish = in("pl", c.arguments);
        const CliRun english = in("en", c.arguments);
        EXPECT_TRUE(polish.err.startsWith(c.polish)) << c.what << ":\n" << polish.err.toStdString();
        EXPECT_TRUE(english.err.startsWith(c.english)) << c.what << ":\n" << english.err.toStdString();
    }
    const CliRun missing = in("en", {QStringLiteral("show"), path(QStringLiteral("brak.alm"))});
    // The system's reason too (Windows words it its own way).
#ifndef _WIN32
    EXPECT_EQ(QString::fromUtf8(missing.err),
              QStringLiteral("The file %1 cannot be opened.\nNo such file or folder\n").arg(path(QStringLiteral("brak.alm"))));
#endif

    // An armed unit refuses programming: the window's warning box, as a line.
    setStateFlag(QStringLiteral("unit.json"), "armed", true);
    const QStringList write = unitOptions() + QStringList{QStringLiteral("--archive"), QStringLiteral("off"),
                                                           QStringLiteral("write"), a};
    const CliRun polish = in("pl", write, kPassword);
    const CliRun english = in("en", write, kPassword);
    EXPECT_EQ(polish.exitCode, 4);
    EXPECT_EQ(english.exitCode, 4);
    EXPECT_TRUE(polish.err.contains("\nOstrzeżenie: ")) << polish.err.toStdString();
    EXPECT_TRUE(english.err.contains("\nWarning: ")) << english.err.toStdString();
}

// One archive is shared by stations in two languages: what the command line itself records of a
// read is the same in both, as the program writes it; the terminal tells it in the run's language.
TEST_F(CliMachineOutputsTest, AReadInEnglishIsRecordedAsInPolish)
{
    makeUnit(QStringLiteral("unit.json"));
    const QString file = path(QStringLiteral("a.alm"));
    const QStringList read = archiveOption() + unitOptions() + QStringList{QStringLiteral("read"), file};
    const CliRun english = in("en", read, kPassword);
    ASSERT_EQ(english.exitCode, 0) << english.err.toStdString();
    const QString shown = QDir::toNativeSeparators(file);
    EXPECT_EQ(QString::fromUtf8(english.out), QStringLiteral("Read the unit's settings into the file %1.\n").arg(shown));
    const CliRun polish = in("pl", read, kPassword);
    ASSERT_EQ(polish.exitCode, 0) << polish.err.toStdString();
    const CliRun list = in("en", archiveOption() + QStringList{QStringLiteral("archive"), QStringLiteral("list"),
                                                                QStringLiteral("--json")});
    const QJsonArray entries = QJsonDocument::fromJson(list.out).array();
    ASSERT_EQ(entries.size(), 2) << list.out.toStdString();
    for (const QJsonValue& entry : entries)
        EXPECT_EQ(entry.toObject().value(QStringLiteral("outcome")).toString(),
                  QStringLiteral("Odczytano ustawienia centrali do pliku %1.").arg(shown));
}

}  // namespace
}  // namespace velmora::testing
