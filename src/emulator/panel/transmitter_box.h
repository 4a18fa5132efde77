#pragma once

#include "emulator/emulated_transmitter.h"

#include <QGroupBox>

#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace velmora::emulator {

class EmulatedUnit;

// The remotes and tokens at hand: taught ones and new ones, each with its buttons and its
// battery. A press goes to the unit's radio, as if the transmitter were pressed near the car.
class TransmitterBox : public QGroupBox {
    Q_OBJECT
public:
    TransmitterBox(EmulatedUnit& unit, QWidget* parent = nullptr);

    std::vector<EmulatedTransmitter>& transmitters() { return transmitters_; }
    void setTransmitters(std::vector<EmulatedTransmitter> transmitters);
    void select(int index);
    int selected() const;
    // Presses buttons (bits 0..3) of the selected transmitter.
    void press(std::uint8_t buttons);
    EmulatedTransmitter& addRemote();
    EmulatedTransmitter& addToken();
    // Rewrites the list: whether the unit knows each transmitter changes with its memory.
    void refresh();

    static QString describe(const EmulatedTransmitter& t, bool taught);

private:
    void onSelectionChanged();

    EmulatedUnit& unit_;
    std::vector<EmulatedTransmitter> transmitters_;
    QListWidget* list_;
    QPushButton* buttons_[4];
    QCheckBox* weakBattery_;
    int nextRemote_ = 1;
    int nextToken_ = 1;
};

}  // namespace velmora::emulator
