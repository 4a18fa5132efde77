// Writes each of programming pages 1-6 to a PNG at the size the window gives them: as
// designed, with every option switched on, for a few random images, and after a few clicks, to
// look at the layout (and to compare the pages of two builds pixel for pixel).
#include "app/texts.h"
#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "config/settings_pages.h"
#include "platform/manual_time_source.h"
#include "support/random_image.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <random>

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
    std::mt19937 rng(2026);
    for (int n = 1; n <= 5; ++n) {
        image = velmora::testing::RandomEdgeBiasedImage(rng);
        pages.codec().DecodeImage(false);
        grabAll(QStringLiteral("_random%1").arg(n));
    }
    const char* const clicks[] = {"CKB_Antykradziez", "CKB_KierunkiSekwencjaOn", "CKB_DodatkowyOtworz",
                                  "CKB_DodatkowyZamknij1", "CKB_Antynapad", "CKB_Dozbrajanie", "CKB_Kr1_plus"};
    for (const char* name : clicks) {
        for (int i = 0; i < velmora::SettingsPages::kCount; ++i) {
            if (auto* box = pages.page(i)->findChild<QCheckBox*>(QString::fromLatin1(name)))
                box->click();
        }
    }
    grabAll(QStringLiteral("_clicked"));
    return 0;
}
