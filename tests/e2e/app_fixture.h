#pragma once

#include "app/app_context.h"
#include "app/main_window.h"
#include "emulator/emulated_backend.h"
#include "emulator/emulated_unit.h"
#include "hid/hid_controller.h"
#include "link/connection.h"
#include "platform/manual_time_source.h"
#include "support/fake_dialogs.h"
#include "support/wire_log.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::testing {

// The real main window in a fresh temporary folder, against emulated units, on virtual time
// that jumps ahead whenever the window waits.
class AppFixture : public ::testing::Test {
protected:
    static inline const QByteArray kPassword = QByteArrayLiteral("1234");

    AppFixture() { time.setAutoAdvance(true); }

    QString exeDir() const { return dir.path() + QLatin1Char('/'); }

    emulator::EmulatedUnit& addUnit(const QString& version)
    {
        units.push_back(std::make_unique<emulator::EmulatedUnit>(time, version));
        return *units.back();
    }

    // A unit of this firmware plugged in, the window started and the unit connected.
    emulator::EmulatedUnit& startWithUnit(const QString& version = QStringLiteral("V1.61"))
    {
        emulator::EmulatedUnit& unit = addUnit(version);
        backend.plug(unit);
        startWindow();
        EXPECT_TRUE(waitForConnections(1));
        return unit;
    }

    // A unit of this firmware (holding memory, when given) plugged in, the window started unless
    // it runs already, the unit connected and programming mode entered; what went over the wire,
    // the boxes and the beeps so far forgotten.
    emulator::EmulatedUnit& startProgramming(const QString& version = QStringLiteral("V1.61"),
                                             const std::optional<std::array<std::uint8_t, 256>>& memory = {});
    // Selects a page of the programming pages (0 for the first).
    void showProgrammingPage(int index);
    // The window asks the unit for its state now, as monitoring would: true when it answered.
    bool refreshUnitState();
    // The device the window holds, or none.
    hid::HidDevice* heldDevice() const;

    // The password file every run needs; tests that are about it write their own.
    void writePasswordFile(const QByteArray& plain);
    // The password-change dialog, when the window opens it, is answered by typing the old
    // password and the new one twice, each confirmed with Return.
    void answerPasswordChange(const QString& old, const QString& fresh);
    // The pulse-diagram pictures the build puts beside the executables.
    void writePulsePictures();

    void startWindow()
    {
        if (!QFileInfo::exists(exeDir() + QStringLiteral("Tarnopas.bin")))
            writePasswordFile(kPassword);
        writePulsePictures();
        context = std::make_unique<AppContext>(AppContext{time, dialogs, backend, exeDir()});
        context->archive = archive;
        window = std::make_unique<MainWindow>(*context);
        QObject::connect(&window->connection(), &Connection::unitConnected, [this] { ++connections; });
        QObject::connect(&window->connection(), &Connection::unitReleased, [this] { ++releases; });
        // After the connection's own handler, so a count means the change has been dealt with.
        QObject::connect(window->findChild<hid::HidController*>(), &hid::HidController::deviceChange,
                         [this] { ++deviceChanges; });
        ASSERT_TRUE(window->formCreate());
    }

    // Runs the event loop (and with it virtual time) until pred holds or maxMs of virtual
    // time have passed.
    bool waitUntil(const std::function<bool()>& pred, qint64 maxMs = 60'000)
    {
        const qint64 end = time.elapsedMs() + maxMs;
        while (!pred()) {
            if (time.elapsedMs() > end)
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }

    // Lets everything already queued run, without moving time on.
    static void settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    // Types the password at the prompt of "&Programowanie" and presses Enter.
    void typePassword(const QString& password);
    // Selects "&Programowanie" and enters programming mode with the right password.
    void enterProgrammingMode();

    bool waitForConnections(int count) { return waitUntil([&] { return connections >= count; }); }
    bool waitForReleases(int count) { return waitUntil([&] { return releases >= count; }); }

    template <typename T>
    T* child(const char* name) const
    {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Shown as far as the window's own state goes (the window itself is never really mapped).
    bool shown(const char* name) const
    {
        auto* w = child<QWidget>(name);
        return w && w->isVisibleTo(window.get());
    }

    QString statusText() const;
    QColor statusColour() const;

    QTemporaryDir dir;
    ManualTimeSource time;
    FakeDialogs dialogs;
    emulator::EmulatedBackend backend;
    std::vector<std::unique_ptr<emulator::EmulatedUnit>> units;
    std::unique_ptr<AppContext> context;
    // No run of a test ever records into the user's archive: off unless a test gives its own.
    WindowArchiveChoice archive{archive::Location{archive::Location::Kind::Off, {}, {}}, QStringLiteral("Test"), {}};
    std::unique_ptr<MainWindow> window;
    int connections = 0;
    int releases = 0;
    int deviceChanges = 0;  // handled by the window, the first one after start-up included
};


}  // namespace velmora::testing
