// The English translation of the platform's and the archive's texts: every text of the two
// folders has a finished translation, and the translation shows where the Polish text would.
#include "archive/archive_backup.h"
#include "archive/archive_entry.h"
#include "archive/archive_waiting.h"
#include "archive/postgres_error_text.h"
#include "archive/sqlite_error_text.h"
#include "platform/dialogs.h"
#include "platform/json_error_text.h"
#include "platform/system_error_text.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

#include <cerrno>
#include <functional>
#include <memory>
#include <vector>

namespace velmora {
namespace {

// The folders whose texts this test shows in English.
const QStringList kFolders = {QStringLiteral("platform"), QStringLiteral("archive")};

// Every folder that has a translation: translations/<folder>_en.ts.
QStringList TranslatedFolders()
{
    QStringList folders;
    // sizeof counts the closing zero, so 7 - 1 = 6 characters are cut and "platform_en.ts" gives
    // "platform".
    for (const QString& file : QDir(QStringLiteral(VELMORA_TS_DIR)).entryList({QStringLiteral("*_en.ts")}, QDir::Files))
        folders << file.chopped(int(sizeof("_en.ts")) - 1);
    return folders;
}

struct Message {
    QString context;
    QString source;
    QString translation;
    // Becomes true only when a translation element is read whose type is not unfinished, obsolete
    // or vanished; a message without that element stays false.
    bool finished = false;
};

// The messages of a Qt Linguist file, as lupdate and a translator leave them.
std::vector<Message> ReadTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The failure is recorded and an empty list returned, so the caller carries on and the
        // test still ends as failed.
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    std::vector<Message> messages;
    // A context's name precedes its messages, so the last name read is given to the messages that
    // follow until the next name.
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // An entry is opened here and completed by the source and translation elements inside
            // it. Hence the writes to back(), and the empty() checks against such an element
            // standing before the first message.
            messages.push_back({context, {}, {}, false});
        } else if (xml.name() == u"source" && !messages.empty()) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !messages.empty()) {
            const QStringView type = xml.attributes().value(QLatin1StringView("type"));
            // The attributes belong to the current start tag, so the type is judged before
            // readElementText moves the reader on to the end tag.
            messages.back().finished = type != u"unfinished" && type != u"obsolete" && type != u"vanished";
            messages.back().translation = xml.readElementText();
        }
    }
    // Malformed XML fails here. So does a translation that holds child elements, such as plural
    // forms, since readElementText by default raises an error on a child.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString TsPath(const QString& folder)
{
    return QStringLiteral(VELMORA_TS_DIR "/%1_en.ts").arg(folder);
}

// The %1, %2... a text fills in, in order of number.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("%(\\d+)"));
    QStringList found;
    for (auto it = number.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    // Sorting and dropping repeats lets a translation reorder or repeat its values: "%2 of %1
    // (%2)" gives %1, %2, the same as "%1: %2". A text that loses %2 no longer matches its source.
    // A plural's %n has no digit and is not counted.
    found.sort();
    found.removeDuplicates();
    return found;
}

TEST(EnglishTranslation, EveryMessageIsTranslatedAndFillsInTheSameValues)
{
    static const QRegularExpression polish(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ„]"));
    // Without this, a wrong or empty directory would yield no folders and the loop would pass
    // having checked nothing.
    ASSERT_TRUE(TranslatedFolders().contains(QStringLiteral("platform")));
    for (const QString& folder : TranslatedFolders()) {
        SCOPED_TRACE(folder.toStdString());
        const std::vector<Message> messages = ReadTs(TsPath(folder));
        EXPECT_FALSE(messages.empty());
        for (const Message& m : messages) {
            SCOPED_TRACE((m.context + QStringLiteral(": ") + m.source).toStdString());
            EXPECT_TRUE(m.finished);
            EXPECT_FALSE(m.translation.trimmed().isEmpty());
            // Finds a source text copied over as its own translation, provided it has a Polish
            // letter or the low opening quote.
            EXPECT_FALSE(m.translation.contains(polish)) << m.translation.toStdString();
            EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << m.translation.toStdString();
        }
    }
}

#ifdef VELMORA_LUPDATE
// A text marked in the sources but missing from the translation would show in Polish. Checked
// where lupdate runs as the build's own program (not on the Windows build, whose tests run under
// Wine with the Linux tools).
TEST(EnglishTranslation, HoldsEveryTextMarkedInTheSources)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // lupdate would merge into an existing file and keep its old entries; a new one holds just
    // what the sources mark now.
    const QString fresh = dir.filePath(QStringLiteral("all.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(VELMORA_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-I"), QStringLiteral(VELMORA_SOURCE_TREE "/src"),
                   QStringLiteral(VELMORA_SOURCE_TREE "/src"), QStringLiteral("-ts"), fresh});
    // Waits two minutes at the longest. A program that could not be started gives false here too.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    // Context and source together form the key, because the same Polish text may stand in two
    // contexts and needs a translation in both.
    QSet<QString> translated;
    for (const QString& folder : TranslatedFolders()) {
        for (const Message& m : ReadTs(TsPath(folder)))
            translated.insert(m.context + u'\n' + m.source);
    }
    QSet<QString> marked;
    for (const Message& m : ReadTs(fresh))
        marked.insert(m.context + u'\n' + m.source);
    // A text marked where no translation of its folder holds it, and one translated that no
    // source marks any more.
    for (const QString& m : marked - translated)
        ADD_FAILURE() << "not translated: " << m.toStdString();
    // ADD_FAILURE does not end the test, so one run lists the differences in both directions.
    for (const QString& t : translated - marked)
        ADD_FAILURE() << "marked nowhere: " << t.toStdString();
}
#endif

class EnglishTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const QString& folder : kFolders) {
            auto translator = std::make_unique<QTranslator>();
            // A failed ASSERT in SetUp keeps the test body from running, while TearDown still
            // takes out the translators stored so far.
            ASSERT_TRUE(translator->load(QStringLiteral(VELMORA_QM_DIR "/%1_en.qm").arg(folder)));
            ASSERT_TRUE(QCoreApplication::installTranslator(translator.get()));
            translators_.push_back(std::move(translator));
        }
    }
    void TearDown() override
    {
        for (const auto& translator : translators_)
            QCoreApplication::removeTranslator(translator.get());
    }

private:
    // The application does not own an installed translator. They are kept here, and TearDown takes
    // them out before the vector frees them.
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

QString EmptyBackupRefusal()
{
    // An opened buffer without data acts as a backup of zero length, which start() has to refuse,
    // leaving its reason in error.
    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    archive::BackupReader reader(empty, false);
    QString error;
    EXPECT_FALSE(reader.start(&error));
    return error;
}

struct Case {
    const char* what;
    // Called from the loop, after SetUp has installed the translators, so the text is made while
    // they are in force.
    std::function<QString()> text;
    QString english;
};

TEST_F(EnglishTexts, TheSystemsAndTheArchivesReasonsShowInEnglish)
{
    // The waiting counts 1, 3 and 5 pick the three Polish plural forms, where English needs two:
    // "entry" for 1, "entries" for 3 and 5. Errno 99999 has no reason text and falls back to its
    // number.
    const std::vector<Case> cases = {
        {"an errno reason", [] { return SystemErrorText(ENOSPC); }, QStringLiteral("No space left on the disk")},
        {"an unknown errno", [] { return SystemErrorText(99999); }, QStringLiteral("System error no. 99999")},
        {"a reason Qt gives as text",
         [] { return KnownSystemReasonText(QStringLiteral("Permission denied")); },
         QStringLiteral("Permission denied")},
        {"a JSON error",
         [] {
             QJsonParseError e;
             e.error = QJsonParseError::UnterminatedObject;
             return JsonErrorText(e);
         },
         QStringLiteral("an object is not closed with }")},
        {"an SQLite error",
         [] {
             return archive::SqliteReasonText(
                 QSqlError(QString(), QStringLiteral("database is locked"), QSqlError::StatementError, QStringLiteral("5")));
         },
         QStringLiteral("the database is in use by another program")},
        {"an SQLite error of an unknown code",
         [] {
             // Code 254 has no text of its own, so the expected line shows the number with the
             // driver's words in brackets.
             return archive::SqliteReasonText(
                 QSqlError(QString(), QStringLiteral("odd"), QSqlError::StatementError, QStringLiteral("254")));
         },
         QStringLiteral("SQLite error no. 254 (odd)")},
        {"a PostgreSQL error",
         [] {
             // The server's own message is quoted as it came, after the translated explanation.
             return archive::PostgresServerErrorText(
                 QSqlError(QString(), QStringLiteral("password authentication failed for user \"anna\""),
                           QSqlError::ConnectionError, QStringLiteral("28P01")));
         },
         QStringLiteral("Error in the archive database on the PostgreSQL server: the server did not accept the "
                        "password: wrong password or user name (PostgreSQL: password authentication failed for "
                        "user \"anna\").")},
        {"a backup message", EmptyBackupRefusal,
         QStringLiteral("The file is empty: it is not a Velmora archive backup.")},
        {"one entry waiting", [] { return archive::WaitingText(1); },
         QStringLiteral("Archive: 1 entry waiting to be sent")},
        {"entries waiting (Polish 'few')", [] { return archive::WaitingText(3); },
         QStringLiteral("Archive: 3 entries waiting to be sent")},
        {"entries waiting (Polish 'many')", [] { return archive::WaitingText(5); },
         QStringLiteral("Archive: 5 entries waiting to be sent")},
        {"an operation", [] { return archive::OperationText(archive::Operation::ConnectRead); },
         QStringLiteral("Read on connecting")},
        {"an outcome", [] { return archive::ResultText(archive::Result::Uncertain); }, QStringLiteral("uncertain")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text(), c.english) << c.what;
}

// The fixed titles stay Polish in the program, where recorded boxes are compared with them, and
// the box on the screen shows them translated.
TEST_F(EnglishTexts, AnErrorBoxShowsItsTitleInEnglish)
{
    QString shown;
    // message() blocks in the box's own event loop, so a timer set beforehand fires there, reads
    // the title and accepts the box. Without accept() the call would not return and the test would
    // hang.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->windowTitle();
        box->accept();
    });
    QtDialogs dialogs;
    dialogs.message(Dialogs::Icon::Error, kErrorTitle, QStringLiteral("x"));
    EXPECT_EQ(kErrorTitle, QStringLiteral("Błąd"));
    EXPECT_EQ(shown, QStringLiteral("Error"));
}

}  // namespace
}  // namespace velmora
