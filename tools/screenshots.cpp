// Renders the main window in its states, and each page, to PNG files, and writes the settings
// report of the emulated unit as report.pdf: for looking at the layout without a display, and
// for the README's pictures.
//   velmora-screenshots <folder> [en]
// With "en", in English (as under --lang en).
#include "access/password_scrambler.h"
#include "access/ustawienia_box.h"
#include "app/app_context.h"
#include "app/main_window.h"
#include "emulator/emulated_backend.h"
#include "emulator/emulated_unit.h"
#include "emulator/panel/transmitter_box.h"
#include "emulator/panel/unit_panel.h"
#include "link/connection.h"
#include "platform/dialogs.h"
#include "platform/manual_time_source.h"
#include "startup/translations.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

class SilentDialogs final : public velmora::Dialogs {
public:
    QString reportPath;  // the answer to the report's file dialog

    // Printing instead of opening a box keeps the script running, and the refusals it provokes can
    // be read in the output.
    void message(Icon, const QString& title, const QString& text) override
    {
        std::printf("box: %s: %s\n", qPrintable(title), qPrintable(text));
    }
    QString openFileName(const velmora::FileDialogRequest&) override { return {}; }
    // Only a request for a .pdf gets a name, and that is empty until main() sets reportPath. Other
    // save requests get an empty name.
    QString saveFileName(const velmora::FileDialogRequest& request) override
    {
        return request.defaultSuffix == QStringLiteral(".pdf") ? reportPath : QString();
    }
    void beep() override {}
};

}  // namespace

int main(int argc, char** argv)
{
    // A desktop-sized offscreen screen: on the platform's own 800 x 600 the window would
    // shrink to it and scroll.
    QTemporaryDir screens;
    // The platform is chosen while QApplication is constructed, so the variable must be set before
    // that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QFile config(screens.filePath(QStringLiteral("screens.json")));
        if (config.open(QIODevice::WriteOnly)) {
            config.write(R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                         R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})");
            // Closing flushes the text to disk, so the platform plugin finds the complete file
            // when it opens it.
            config.close();
            qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=") + QFile::encodeName(config.fileName()));
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // The language goes in before any window exists, so the widgets are created with their
    // translated texts.
    if (argc > 2 && QByteArray(argv[2]) == "en")
        velmora::InstallLanguage(app, velmora::Language::English);
    QDir().mkpath(out);

    QTemporaryDir dir;
    QFile password(dir.filePath(QStringLiteral("Tarnopas.bin")));
    password.open(QIODevice::WriteOnly);
    // The same password is typed at both prompts further down. Changing it here alone would leave
    // the programming pages locked.
    password.write(velmora::ScramblePassword(QByteArrayLiteral("1234")));
    password.close();

    velmora::ManualTimeSource time;
    // pump() compares readings of this clock, so it ends only if the clock moves on while events
    // are processed.
    time.setAutoAdvance(true);
    SilentDialogs dialogs;
    velmora::emulator::EmulatedBackend backend;
    velmora::emulator::EmulatedUnit unit(time, QStringLiteral("V1.61"));

    velmora::AppContext context{time, dialogs, backend, dir.path() + QLatin1Char('/')};
    velmora::MainWindow window(context);
    bool connected = false;
    // Connected before formCreate() and before a unit is plugged in, so the signal cannot come
    // unnoticed.
    QObject::connect(&window.connection(), &velmora::Connection::unitConnected, [&] { connected = true; });
    window.formCreate();
    // Waits in the clock's milliseconds, not in real ones. Each pass sleeps until an event
    // arrives, so it relies on running timers to wake it and may end a little after the requested
    // time.
    auto pump = [&](qint64 ms) {
        const qint64 end = time.elapsedMs() + ms;
        while (time.elapsedMs() < end)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    auto save = [&](const QString& name) {
        window.grab().save(out + QLatin1Char('/') + name + QStringLiteral(".png"));
        std::printf("%s\n", qPrintable(out + QLatin1Char('/') + name + QStringLiteral(".png")));
    };

    pump(500);
    save(QStringLiteral("waiting"));

    backend.plug(unit);
    // The wait has no time limit: it ends when the signal sets the flag.
    while (!connected)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    velmora::emulator::UnitInputs inputs;
    inputs.doorSwitch1 = true;
    inputs.ignition = true;
    unit.setInputs(inputs);
    pump(600);
    save(QStringLiteral("monitoring"));
    unit.setArmed(true);
    unit.setSensorBypassed(true);
    pump(600);
    save(QStringLiteral("monitoring-armed"));
    unit.setService(true);
    pump(600);
    save(QStringLiteral("monitoring-service"));
    unit.setService(false);
    unit.setArmed(false);
    // Each call replaces the whole set of inputs, so an empty value releases the door and the
    // ignition together.
    unit.setInputs({});
    pump(600);

    // A few minutes at the car, for the timeline: a door that bounces, the ignition, the
    // remote arming and disarming, an alarm.
    velmora::emulator::UnitPanel panel(unit, backend, time, dialogs);
    panel.adjustSize();
    // Each round closes the contact for 80 ms, opens it for 60, closes it for 9000 and opens it
    // for 15,000. That is 24,140 ms a round and 72,420 ms for the three.
    for (int i = 0; i < 3; ++i) {
        inputs = {};
        inputs.doorSwitch1 = true;
        unit.setInputs(inputs);
        pump(80);
        unit.setInputs({});
        pump(60);
        unit.setInputs(inputs);
        pump(9000);
        unit.setInputs({});
        pump(15'000);
    }
    inputs = {};
    inputs.ignition = true;
    unit.setInputs(inputs);
    pump(20'000);
    // The unit stops reporting for a while: the timeline shades the gap, the status line says so.
    unit.setMute(true);
    pump(3000);
    // The ignition goes off while the unit is mute. The picture is taken 3000 + 4000 = 7000 ms
    // into the silence, and the reports resume only after it.
    unit.setInputs({});
    pump(4000);
    save(QStringLiteral("monitoring-silent"));
    unit.setMute(false);
    pump(5000);
    // The selection is made once and serves both presses, this one and the one after the alarm.
    panel.transmitters()->select(0);
    panel.transmitters()->press(0x01);
    pump(12'000);
    // This struct still has the ignition set from before the silence, though the unit was given
    // empty inputs since. Without clearing it, the second door would open with the ignition on.
    inputs.ignition = false;
    inputs.doorSwitch2 = true;
    unit.setInputs(inputs);
    pump(8000);
    unit.setInputs({});
    pump(4000);
    panel.transmitters()->press(0x02);
    pump(10'000);
    save(QStringLiteral("timeline"));
    panel.grab().save(out + QStringLiteral("/panel.png"));
    std::printf("%s\n", qPrintable(out + QStringLiteral("/panel.png")));

    // Widgets are found by object name, and findChild returns null for an unknown one. Renaming a
    // widget in the window means renaming it here as well.
    auto* pages = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    pages->setCurrentIndex(1);
    pump(300);
    save(QStringLiteral("prompt"));

    window.findChild<QLineEdit*>(QStringLiteral("ED_HasloProg"))->setText(QStringLiteral("1234"));
    window.findChild<QPushButton*>(QStringLiteral("B_HasloOK"))->click();
    pump(300);
    auto* programming = window.findChild<QTabWidget*>(QStringLiteral("PageControl2"));
    for (int i = 0; i < programming->count(); ++i) {
        programming->setCurrentIndex(i);
        pump(100);
        // File names count from 1 while tabs count from 0, so the first tab is saved as page1.png.
        save(QStringLiteral("page%1").arg(i + 1));
    }

    // Two edits waiting for Zapis, marked on their pages and tabs.
    programming->setCurrentIndex(1);
    pump(100);
    auto* unlockA1 = window.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"));
    // An offset from the value read from the unit makes this a real edit whatever that value is,
    // within the spin box's range: 500 would become 900.
    unlockA1->setValue(unlockA1->value() + 400);
    window.findChild<QCheckBox*>(QStringLiteral("CKB_Dozbrajanie"))->click();
    window.findChild<QCheckBox*>(QStringLiteral("CKB_KanakDBagaznik"))->click();
    pump(300);
    save(QStringLiteral("pending-changes"));
    window.findChild<QPushButton*>(QStringLiteral("B_Przywroc"))->click();
    pump(100);

    // Set before the action is triggered, because saveFileName() reads it while the report is
    // being made.
    dialogs.reportPath = out + QStringLiteral("/report.pdf");
    window.findChild<QAction*>(QStringLiteral("ActionRaport"))->trigger();
    pump(100);
    std::printf("%s\n", qPrintable(dialogs.reportPath));

    // A unit whose firmware has no memory layout: read, not shown, its writes refused.
    velmora::emulator::EmulatedUnit old(time, QStringLiteral("V1.00"));
    // Still true from the first unit. Unless it is cleared before the new one is plugged in, the
    // loop below would end at once, before the second connection.
    connected = false;
    backend.unplug(unit);
    pump(300);
    backend.plug(old);
    while (!connected)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    pages->setCurrentIndex(1);
    pump(300);
    // The password is entered again for the second unit before its programming page is opened.
    window.findChild<QLineEdit*>(QStringLiteral("ED_HasloProg"))->setText(QStringLiteral("1234"));
    window.findChild<QPushButton*>(QStringLiteral("B_HasloOK"))->click();
    pump(300);
    programming->setCurrentIndex(1);
    window.findChild<QPushButton*>(QStringLiteral("B_Zapis"))->click();
    pump(300);
    save(QStringLiteral("unmapped-firmware"));

    // The password change, in its second stage.
    velmora::TUstawieniaBox change(velmora::ScramblePassword(QByteArrayLiteral("1234")), dialogs);
    // show() returns at once, where a modal exec() would hold the script before it could fill in
    // the first stage.
    change.show();
    change.findChild<QLineEdit*>(QStringLiteral("ED_hasloDostepu"))->setText(QStringLiteral("1234"));
    change.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    pump(100);
    change.grab().save(out + QStringLiteral("/password-change.png"));
    std::printf("%s\n", qPrintable(out + QStringLiteral("/password-change.png")));
    return 0;
}
