#pragma once

#include "guards/status_tone.h"

#include <QString>

namespace velmora {

// What a transfer between the unit and DeviceImage needs from the main window.
class TransferView {
public:
    virtual ~TransferView() = default;

    // The status line.
    virtual void showStatus(const QString& text, StatusTone tone) = 0;

    // The seven buttons that could start another transfer, a remote or token operation or a
    // history clearing while this one waits for the unit: B_Odczyt, B_Zapis,
    // BITBTN_ZapisPilot, BITBTN_KasPilot, BitBtn1, BitBtn2, BTN_KasowanieHistorii.
    virtual void setTransferButtonsEnabled(bool enabled) = 0;

    // ProgressBar1: range and step size, the bar back at its minimum.
    virtual void setUpProgress(int maximum, int minimum, int step) = 0;
    virtual void showProgress() = 0;
    virtual void stepProgress() = 0;
    virtual void hideProgress() = 0;
};

}  // namespace velmora
