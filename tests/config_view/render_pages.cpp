// Writes each of programming pages 1-6 to a PNG at the size the window gives them, once as
// designed and once with every option switched on, to look at the layout.
#include "app/texts.h"
#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "config/settings_pages.h"
#include "platform/manual_time_source.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    velmora::DeviceImage image;
    velmora::MemoryMap map;
    map.select("V1.61");
    velmora::ManualTimeSource time;
    velmora::SettingsPages pages(image, map, time);
    for (int i = 0; i < velmora::SettingsPages::kCount; ++i)
        pages.page(i)->resize(1030, 450);
    pages.page(2)->findChild<QLabel*>(QStringLiteral("Label27"))->setText(velmora::texts::kSequentialTurnSignalsWarning);
    pages.page(2)->findChild<QLabel*>(QStringLiteral("Label27"))->show();
    pages.page(4)->findChild<QLabel*>(QStringLiteral("LAB_OpisZwlokiAntynapad"))->setText(velmora::texts::kAntiHijackDelayNote);
    pages.page(5)->findChild<QGroupBox*>(QStringLiteral("GroupBox8"))->show();

    auto grabAll = [&](const QString& suffix) {
        for (int i = 0; i < velmora::SettingsPages::kCount; ++i)
            pages.page(i)->grab().save(QStringLiteral("%1/page%2%3.png").arg(out).arg(i + 1).arg(suffix));
    };
    grabAll(QString());
    image.fill(0xFF);
    pages.codec().DecodeImage(false);
    grabAll(QStringLiteral("_on"));
    return 0;
}
