#pragma once
// What the pages say of a write to come: the marked captions, the tabs' counts and the list of
// "Zmiany", as the pending-changes tests read them.
#include "e2e/programming_pages_fixture.h"

#include "velmora/build_constants.h"

#include <QAction>
#include <QFile>
#include <QRegularExpression>

namespace velmora::testing::pages {

class PendingChangesFixture : public ProgrammingPagesTest {
protected:
    QTabWidget* tabs() const { return child<QTabWidget>("PageControl2"); }

    // The tool tips of the tabs of pages 1 to 7, where each tells how many settings changed.
    QStringList tabCounts() const
    {
        QStringList out;
        for (int i = 0; i < 7; ++i)
            out << tabs()->tabToolTip(i);
        return out;
    }

    static QStringList counts(std::initializer_list<std::pair<int, int>> pageCounts)
    {
        QStringList out(7);
        for (auto [page, count] : pageCounts)
            out[page - 1] = QStringLiteral("Zmienione ustawienia: %1").arg(count);
        return out;
    }

    // The captions marked as changed, on every programming page.
    QStringList markedCaptions() const
    {
        QStringList out;
        for (int i = 0; i < 7; ++i) {
            for (QWidget* w : tabs()->widget(i)->findChildren<QWidget*>()) {
                if (!w->property("settingCaption").isValid())
                    continue;
                QString text;
                if (auto* label = qobject_cast<QLabel*>(w))
                    text = label->text();
                else if (auto* button = qobject_cast<QAbstractButton*>(w))
                    text = button->text();
                if (text.startsWith(QStringLiteral("\u25CF ")))
                    out << text + (w->font().bold() ? QString() : QStringLiteral(" (not bold)"));
            }
        }
        return out;
    }

    // The change lines of the "Zmiany" box.
    QStringList changesListed()
    {
        dialogs.shown.clear();
        click("B_Zmiany");
        EXPECT_EQ(dialogs.shown.size(), 1u);
        if (dialogs.shown.empty())
            return {};
        EXPECT_EQ(dialogs.shown.back().title, QStringLiteral("Zmiany"));
        QStringList lines;
        for (const QString& line : dialogs.shown.back().text.split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("    ")))
                lines << line.trimmed();
        }
        return lines;
    }

    // What the pages show without the rows of taught remotes and tokens.
    QStringList settingsShown() const
    {
        static const QRegularExpression row(QStringLiteral("^Label(3[4-7]|39|4[0-2])="));
        QStringList out = pagesShown();
        out.removeIf([](const QString& line) { return row.match(line).hasMatch(); });
        return out;
    }

    // Writes a settings file holding `memory`, as a save would.
    QString writeSettingsFile(const Memory& memory)
    {
        const QString path = dir.filePath(QStringLiteral("other.alm"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray bytes;
        for (std::uint8_t b : memory)
            bytes.append(static_cast<char>(b ^ constants::FileScrambleKey));
        file.write(bytes);
        return path;
    }

    void loadSettingsFile(const QString& path)
    {
        dialogs.openAnswers.push_back(path);
        child<QAction>("ActionOpeAlarmSettings")->trigger();
        settle();
    }

};

}  // namespace velmora::testing::pages
