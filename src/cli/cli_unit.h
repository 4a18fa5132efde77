#pragma once

#include "access/programming_gate.h"
#include "config/transfer_controller.h"
#include "config/transfer_view.h"
#include "history/history_view.h"
#include "link/connection.h"
#include "link/link.h"
#include "monitor/status_report.h"
#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "settings/settings.h"

#include <QString>
#include <QTextStream>

#include <memory>
#include <vector>

namespace velmora {
class Dialogs;
class TimeSource;
namespace hid {
class HidBackend;
class HidController;
class HidDevice;
}  // namespace hid
}  // namespace velmora

namespace velmora::cli {

// One unit driven from the command line by the window's own parts: the connection sequence
// (with its read of the whole image), the link, the password gate, Odczyt and Zapis with
// their guards, the history listing. What the window would show in its status line goes to
// the terminal.
class CliUnit final : public ConnectionView,
                      public TransferView,
                      public ProgrammingGateView,
                      public HistoryList {
public:
    CliUnit(hid::HidController& controller, TimeSource& time, Dialogs& dialogs, QTextStream& err);
    ~CliUnit() override;

    // Runs the connection sequence on the device: identification, firmware, the read of the
    // whole image, the history listing. False when the device is not a unit or cannot be
    // opened (the reason has been printed).
    bool connect(hid::HidDevice* device);
    // Whether the connection's status query and read were answered.
    bool answered() const { return answered_; }
    void release();

    UnitOutcome enterProgramming(const QByteArray& storedPassword, const QString& typed);

    // What the pages would show of the image.
    Settings settings() const;
    // Puts settings into the image as Zapis does (codes checked first), then the guarded Zapis.
    UnitOutcome write(const Settings& settings);
    // Puts settings into the image as Zapis and saving a settings file do; false when the codes
    // were refused (told on the terminal), the codes then left as they were.
    bool encode(const Settings& settings);

    DeviceImage& image() { return image_; }
    const DeviceImage& image() const { return image_; }
    const MemoryMap& map() const { return map_; }
    const UnitState& state() const { return state_; }
    UnitClock clock() const { return clock_; }
    const QString& firmware() const { return connection_->firmwareVersion(); }
    const QString& description() const { return description_; }
    const QString& devicePath() const { return devicePath_; }
    const std::vector<EventRow>& events() const { return events_; }
    bool historyListed() const { return historyListed_; }
    Link& link() { return *link_; }

    // ConnectionView
    void showWaitingState() override {}
    void reportOpenFailure(const QString& description, const QString& reason) override;
    void showFirmwareVersion(const QString&) override {}
    void showConnectedState(const QString& description, const QString&) override { description_ = description; }
    void resetIndicators() override {}
    void adaptToFirmware(const QString&) override {}
    void readWholeImage() override;
    void showStatus(const QString& text, StatusTone tone) override;
    bool monitoringPageSelected() const override { return false; }

    // TransferView
    void setTransferButtonsEnabled(bool) override {}
    void setUpProgress(int, int, int) override {}
    void showProgress() override {}
    void stepProgress() override {}
    void hideProgress() override {}

    // ProgrammingGateView
    void enterProgrammingMode() override {}

    // HistoryList
    void clearList() override { events_.clear(); }
    void appendEvents(const std::vector<EventRow>& rows) override;

private:
    hid::HidController& controller_;
    TimeSource& time_;
    Dialogs& dialogs_;
    QTextStream& err_;
    DeviceImage image_;
    MemoryMap map_;
    UnitState state_;
    UnitClock clock_ = 0;
    ReceivedCode code_;
    std::unique_ptr<Link> link_;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<TransferController> transfers_;
    hid::HidDevice* held_ = nullptr;
    QString description_;
    QString devicePath_;
    std::vector<EventRow> events_;
    bool historyListed_ = false;
    bool answered_ = false;
    Settings pending_;  // what the next encode puts into the image
};

}  // namespace velmora::cli
