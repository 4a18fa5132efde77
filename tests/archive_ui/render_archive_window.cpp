// Writes the Archiwum window with the sample workshop's archive to PNG files, to look at its
// layout: each tab of the selected entry, and the differences between two entries (in English
// with --en after the folder).
#include "archive_ui/archive_window.h"

#include "archive/archive_store.h"
#include "archive_sample.h"
#include "platform/dialogs.h"
#include "startup/translations.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>

namespace {

// Answers each dialog request at once, with an empty file name where one is asked for, so that a
// run with nobody at the screen does not stop to wait.
class NoDialogs final : public velmora::Dialogs {
public:
    void message(Icon, const QString&, const QString&) override {}
    QString openFileName(const velmora::FileDialogRequest&) override { return {}; }
    QString saveFileName(const velmora::FileDialogRequest&) override { return {}; }
    void beep() override {}
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // --en: the window in English, to see whether its longer texts fit.
    const QStringList options = app.arguments().mid(2);
    if (options.contains(QStringLiteral("--en")))
        velmora::InstallLanguage(app, velmora::Language::English);
    QDir().mkpath(out);

    using namespace velmora;
    QTemporaryDir dir;
    archive::Location location{archive::Location::Kind::Sqlite, dir.filePath(QStringLiteral("archiwum.sqlite")), {}};
    QStringList warnings;
    QString error;
    testing::SampleArchive sample;
    {
        auto store = archive::Store::open(location, &warnings, &error);
        if (!store || !testing::FillSampleArchive(*store, sample, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    // Beside the sample's entries, the two whose end is not known: shown in their own picture.
    const bool unsure = options.contains(QStringLiteral("--niepewne"));
    if (unsure) {
        auto store = archive::Store::open(location, &warnings, &error);
        const QByteArray memory = testing::UnitMemory(QStringLiteral("12345"), 1000, {testing::kRemoteWx});
        for (const archive::Result result : {archive::Result::Uncertain, archive::Result::Interrupted}) {
            archive::Entry e = testing::SampleEntry(QDateTime::currentDateTimeUtc(), archive::Operation::Write,
                                                    QStringLiteral("Warsztat-1"), memory, memory, {testing::kRemoteWx},
                                                    {}, result == archive::Result::Uncertain
                                                            ? QStringLiteral("Błąd zapisu do urządzenia")
                                                            : QString(),
                                                    false);
            e.uid = archive::ResultKey(result);
            e.result = result;
            if (!store || !store->add(e, &error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 1;
            }
        }
    }
    NoDialogs dialogs;
    std::optional<UnitImage> unit =
        UnitImage{testing::UnitMemory(QStringLiteral("12345"), 1000, {testing::kRemoteWx}), QStringLiteral("V1.61")};
    ArchiveWindow window(
        [&](QString* e) {
            QStringList w;
            return archive::Store::open(location, &w, e);
        },
        dialogs, QStringLiteral("Warsztat-1"), [&] { return unit; });
    // The window's requests run off its thread: what it shows is drawn once it has their answers.
    const auto settle = [&window] {
        while (window.busy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    };
    window.show();
    settle();
    auto* list = window.findChild<QTreeWidget*>(QStringLiteral("LV_Wpisy"));
    if (unsure) {
        list->setCurrentItem(list->topLevelItem(0));
        window.grab().save(QStringLiteral("%1/archiwum_niepewne.png").arg(out));
        return 0;
    }
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("PC_Wpis"));
    list->setCurrentItem(list->topLevelItem(3));
    settle();
    const char* const names[] = {"ustawienia", "piloty", "roznice", "pojazd"};
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        window.grab().save(QStringLiteral("%1/archiwum_%2.png").arg(out, QString::fromLatin1(names[i])));
    }
    window.findChild<QPushButton*>(QStringLiteral("B_Roznice"))->click();
    window.grab().save(QStringLiteral("%1/archiwum_roznice_centrala.png").arg(out));
    list->topLevelItem(4)->setSelected(true);
    window.findChild<QPushButton*>(QStringLiteral("B_Roznice"))->click();
    window.grab().save(QStringLiteral("%1/archiwum_roznice_wpisy.png").arg(out));
    // The vehicle page with no entry chosen.
    list->clearSelection();
    tabs->setCurrentIndex(3);
    window.grab().save(QStringLiteral("%1/archiwum_pojazd_bez_wpisu.png").arg(out));
    unit.reset();
    window.unitChanged();
    list->setCurrentItem(list->topLevelItem(3));
    tabs->setCurrentIndex(0);
    window.grab().save(QStringLiteral("%1/archiwum_bez_centrali.png").arg(out));
    // As small as the window lets itself be made.
    window.resize(window.minimumSizeHint());
    window.grab().save(QStringLiteral("%1/archiwum_najmniejsze.png").arg(out));
    return 0;
}
