// The English .ts files of the tree read as XML: every message has a finished translation that
// keeps the source's placeholders and, for a control's text, its shortcut letter.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <vector>

namespace velmora::testing {
namespace {

// One translation element together with the context and source read before it.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // the translation's type attribute: "" when finished
};

// An empty error means the whole file was read. After a parse error the messages read up to then
// are still in the list, so error has to be checked first.
struct TsFile {
    QString language;
    QString sourceLanguage;
    std::vector<Message> messages;
    QString error;
};

// Walks the XML once from start to end, carrying the current context and message along, and stores
// a message when its translation has been read.
TsFile ReadTs(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    // A parse error also makes atEnd() true, so broken XML ends the loop and is picked up by
    // hasError() below.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A view into the reader's own data, to be compared before the next read; each branch that
        // reads on does so after its comparison.
        const auto name = xml.name();
        if (name == u"TS") {
            ts.language = xml.attributes().value(QStringLiteral("language")).toString();
            ts.sourceLanguage = xml.attributes().value(QStringLiteral("sourcelanguage")).toString();
        } else if (name == u"name") {
            // Stays in force for all messages that follow, until the next context's name replaces
            // it.
            context = xml.readElementText();
        } else if (name == u"message") {
            // Starts afresh with the current context, so no source or type is left over from the
            // message before.
            message = {context, {}, {}, {}};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            // readElementText() accepts text only: a child element inside the translation counts
            // as an error and ends up in ts.error.
            message.translation = xml.readElementText();
            ts.messages.push_back(message);
        }
    }
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

// Returns a set, so order and repetition do not count: "%1 z %2" and "%2 of %1" are equal, while
// losing %2 is a difference. "%10" is one placeholder, not %1 and a zero.
QSet<QString> Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QSet<QString> out;
    for (const auto& match : placeholder.globalMatch(text))
        out.insert(match.captured());
    return out;
}

// A shortcut letter: "&" before a letter, "&&" being a plain ampersand.
bool HasShortcut(const QString& text)
{
    // In "Locks && shorts" the first & is followed by another and the second is preceded by one,
    // so neither matches. An & before a space does not match either.
    static const QRegularExpression shortcut(QStringLiteral("(^|[^&])&[^&\\s]"));
    return shortcut.match(text).hasMatch();
}

QStringList EnglishTsFiles()
{
    QStringList out;
    // The names come without folder or suffix; each becomes a path in the translations folder
    // ending in .ts.
    for (const QString& name : QString::fromLatin1(VELMORA_ENGLISH_TS).split(QLatin1Char(',')))
        out << QStringLiteral(VELMORA_TRANSLATIONS_DIR "/%1.ts").arg(name);
    return out;
}

TEST(EnglishTranslationFiles, EveryMessageIsFinishedAndKeepsPlaceholdersAndShortcuts)
{
    for (const QString& path : EnglishTsFiles()) {
        SCOPED_TRACE(path.toStdString());
        const TsFile ts = ReadTs(path);
        // Fatal: a file that cannot be read ends the test, and the files after it are not looked
        // at.
        ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
        EXPECT_EQ(ts.language, QStringLiteral("en"));
        EXPECT_EQ(ts.sourceLanguage, QStringLiteral("pl_PL"));
        // Without this a file with no messages would pass, since the loop below would have nothing
        // to check.
        EXPECT_FALSE(ts.messages.empty());
        for (const Message& m : ts.messages) {
            const std::string where = (m.context + QStringLiteral(": ") + m.source).toStdString();
            // A finished translation has no type attribute, so any value here, "unfinished" or
            // "vanished" for example, is a failure.
            EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
            EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where;
            EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << where;
            // Compares only whether there is a shortcut, not which letter: "P&rzerwij" and
            // "&Abort" agree.
            EXPECT_EQ(HasShortcut(m.translation), HasShortcut(m.source)) << where;
        }
    }
}

// The reader itself: an unfinished or vanished message, a lost placeholder and a lost shortcut
// are each seen.
TEST(EnglishTranslationFiles, TheCheckSeesWhatIsMissing)
{
    const QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
        "<TS version=\"2.1\" language=\"en\" sourcelanguage=\"pl_PL\"><context><name>c</name>"
        "<message><source>Strona %1 z %2</source><translation type=\"unfinished\"></translation></message>"
        "<message><source>Stary</source><translation type=\"vanished\">Old</translation></message>"
        "</context></TS>\n");
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("unfinished_en.ts")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    // Writes out what QFile still holds in its buffer, so that ReadTs() sees the whole text when
    // it opens the same path.
    file.close();
    const TsFile ts = ReadTs(file.fileName());
    // Fatal, because the lines below index both messages.
    ASSERT_EQ(ts.messages.size(), 2u);
    EXPECT_EQ(ts.messages[0].type, QStringLiteral("unfinished"));
    EXPECT_EQ(ts.messages[1].type, QStringLiteral("vanished"));
    // The sets are {%1} and {%1, %2}, so a dropped %2 is noticed.
    EXPECT_NE(Placeholders(QStringLiteral("Page %1")), Placeholders(ts.messages[0].source));
    EXPECT_TRUE(HasShortcut(QStringLiteral("&Pause")));
    EXPECT_TRUE(HasShortcut(QStringLiteral("Wy&czyść")));
    EXPECT_FALSE(HasShortcut(QStringLiteral("Locks && shorts")));
    EXPECT_FALSE(HasShortcut(QStringLiteral("Pause")));
}

}  // namespace
}  // namespace velmora::testing
