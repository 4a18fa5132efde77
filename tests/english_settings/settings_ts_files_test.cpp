// The English .ts files of the settings table and programming pages read as XML: every message
// has a finished translation that keeps the source's placeholders.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <vector>

namespace velmora::testing {
namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // the translation's type attribute: "" when finished
};

std::vector<Message> ReadMessages(const QString& path, QString* error)
{
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = {context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            message.translation = xml.readElementText();
            messages.push_back(message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QSet<QString> Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QSet<QString> out;
    for (const auto& match : placeholder.globalMatch(text))
        out.insert(match.captured());
    return out;
}

TEST(SettingsEnglishTsFiles, EveryMessageIsFinishedAndKeepsItsPlaceholders)
{
    for (const QString& name : QString::fromLatin1(VELMORA_SETTINGS_ENGLISH_TS).split(QLatin1Char(','))) {
        const QString path = QStringLiteral(VELMORA_TRANSLATIONS_DIR "/%1.ts").arg(name);
        SCOPED_TRACE(path.toStdString());
        QString error;
        const std::vector<Message> messages = ReadMessages(path, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_FALSE(messages.empty());
        for (const Message& m : messages) {
            const std::string where = (m.context + QStringLiteral(": ") + m.source).toStdString();
            EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
            EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where;
            EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << where;
            // The lines of a message keep their number: boxes and lists are laid out by them.
            EXPECT_EQ(m.translation.count(QLatin1Char('\n')), m.source.count(QLatin1Char('\n'))) << where;
        }
    }
}

// The same text shown in two places (a page's box and the refusal that names it) reads the
// same in English too.
TEST(SettingsEnglishTsFiles, OneTextHasOneTranslation)
{
    QHash<QString, QString> seen;
    for (const QString& name : QString::fromLatin1(VELMORA_SETTINGS_ENGLISH_TS).split(QLatin1Char(','))) {
        QString error;
        for (const Message& m : ReadMessages(QStringLiteral(VELMORA_TRANSLATIONS_DIR "/%1.ts").arg(name), &error)) {
            const auto it = seen.constFind(m.source);
            if (it != seen.constEnd()) {
                EXPECT_EQ(m.translation, *it) << m.source.toStdString();
            }
            seen.insert(m.source, m.translation);
        }
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
    EXPECT_TRUE(seen.contains(QStringLiteral("obecny C2")));
}

} // namespace
} // namespace velmora::testing
