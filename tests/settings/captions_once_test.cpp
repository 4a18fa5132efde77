// Every caption of the settings table (a setting's own, its box's, its choices') is written once
// in the program's sources: in the table. Pages, reports and texts take it from there. A caption
// counts where a string literal is that caption (or that caption and a colon); the emulated unit
// and its panel have words of their own and are not looked at.
#include "settings/setting_table.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QString>

#include <map>
#include <vector>

namespace velmora {
namespace {

// Letters ("A1", "B2") and single short words ("masą", "Piloty") say nothing on their own and
// are not looked for.
bool worthLookingFor(const QString& caption)
{
    return caption.size() >= 8;
}

TEST(Captions, EachIsWrittenOnceInTheSources)
{
    QSet<QString> captions;
    for (const SettingDef& d : SettingTable()) {
        for (const char* text : {d.label, d.group}) {
            if (text && worthLookingFor(QString::fromUtf8(text)))
                captions.insert(QString::fromUtf8(text));
        }
        for (const SettingChoice& c : d.choices) {
            if (worthLookingFor(QString::fromUtf8(c.label)))
                captions.insert(QString::fromUtf8(c.label));
        }
    }
    ASSERT_GT(captions.size(), 30);

    std::map<QString, QString> sources;
    QDirIterator it(QStringLiteral(VELMORA_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QStringLiteral("/src/emulator/")))
            continue;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        sources[path.mid(static_cast<qsizetype>(sizeof(VELMORA_SOURCE_DIR)))] = QString::fromUtf8(f.readAll());
    }
    ASSERT_FALSE(sources.empty());

    for (const QString& caption : captions) {
        std::vector<std::string> places;
        for (const auto& [path, text] : sources) {
            const QString literal = QLatin1Char('"') + caption;
            for (qsizetype at = text.indexOf(literal); at >= 0; at = text.indexOf(literal, at + 1)) {
                const qsizetype end = at + literal.size();
                const QChar after = end < text.size() ? text.at(end) : QChar();
                if (after == QLatin1Char('"') || after == QLatin1Char(':'))
                    places.push_back(path.toStdString());
            }
        }
        std::string where;
        for (const std::string& p : places)
            where += " " + p;
        EXPECT_EQ(places.size(), 1u) << '"' << caption.toStdString() << "\" in" << where;
    }
}

}  // namespace
}  // namespace velmora
