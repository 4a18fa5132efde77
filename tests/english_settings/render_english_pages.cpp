// Writes each of programming pages 1-6 to a PNG under the English translation, at the size the
// window gives them, as designed and with every option switched on: for looking at what the
// longer English texts cut.
#include "config/settings_pages.h"
#include "platform/manual_time_source.h"
#include "settings/device_image.h"
#include "settings/memory_map.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QTranslator>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    // Installed before any page is built, as the program does.
    std::vector<std::unique_ptr<QTranslator>> translators;
    for (const QString& name : QString::fromLatin1(VELMORA_SETTINGS_ENGLISH_TS).split(QLatin1Char(','))) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(name, QStringLiteral(VELMORA_SETTINGS_QM_DIR))) {
            std::fprintf(stderr, "cannot load %s\n", qPrintable(name));
            return 1;
        }
        QCoreApplication::installTranslator(translator.get());
        translators.push_back(std::move(translator));
    }

    velmora::DeviceImage image;
    velmora::MemoryMap map;
    map.select("V1.61");
    velmora::ManualTimeSource time;
    velmora::SettingsPages pages(image, map, time);
    for (int i = 0; i < velmora::SettingsPages::kCount; ++i)
        pages.page(i)->resize(1030, 450);
    pages.page(5)->findChild<QGroupBox*>(QStringLiteral("GroupBox8"))->show();

    auto grabAll = [&](const QString& suffix) {
        for (int i = 0; i < velmora::SettingsPages::kCount; ++i)
            pages.page(i)->grab().save(QStringLiteral("%1/page%2%3_en.png").arg(out).arg(i + 1).arg(suffix));
    };
    grabAll(QString());
    image.fill(0xFF);
    pages.codec().DecodeImage(false);
    grabAll(QStringLiteral("_on"));
    return 0;
}
