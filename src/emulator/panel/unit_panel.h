#pragma once

#include <QWidget>

#include <map>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace velmora {
class Dialogs;
class Lamp;
class TimeSource;
}

namespace velmora::emulator {

class EmulatedBackend;
class EmulatedUnit;
class TransmitterBox;

// "Centrala wirtualna": the emulated unit's wiring, radio, clock and faults at the fitter's
// fingertips. Everything here goes through the unit's own model, so the main window learns of
// it only as it would of a real unit: by the reports on the USB link.
class UnitPanel : public QWidget {
    Q_OBJECT
public:
    UnitPanel(EmulatedUnit& unit, EmulatedBackend& backend, TimeSource& time, Dialogs& dialogs,
              QWidget* parent = nullptr);

    TransmitterBox* transmitters() const { return transmitters_; }
    void saveState();
    void loadState();

private:
    QCheckBox* checkBox(const char* name, const QString& text);
    QPushButton* button(const char* name, const QString& text);
    // Shows what the unit now is and drives.
    void refresh();
    void setPlugged(bool plugged);

    EmulatedUnit& unit_;
    EmulatedBackend& backend_;
    TimeSource& time_;
    Dialogs& dialogs_;
    std::map<std::string, QCheckBox*> checks_;
    std::map<std::string, Lamp*> outputs_;
    QComboBox* antiHijack_ = nullptr;
    QComboBox* version_ = nullptr;
    QComboBox* event_ = nullptr;
    QLabel* clock_ = nullptr;
    QLabel* state_ = nullptr;
    QLabel* locks_ = nullptr;
    QPushButton* plug_ = nullptr;
    QSpinBox* latency_ = nullptr;
    QSpinBox* failingWrites_ = nullptr;
    TransmitterBox* transmitters_ = nullptr;
};

}  // namespace velmora::emulator
