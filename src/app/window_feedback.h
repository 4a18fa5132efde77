#pragma once

#include "config/transfer_view.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace velmora {

// The status line, the progress bar and the transfer buttons of the main window, as the
// transfers, the history clearing and the other long operations use them.
class WindowFeedback final : public TransferView {
public:
    WindowFeedback(QWidget& window, QLabel& statusLine, QProgressBar& progress);

    void showStatus(const QString& text, const QColor& colour) override;
    QColor buttonTextColour() const override;
    QColor windowTextColour() const;
    // B_Odczyt, B_Zapis, BITBTN_ZapisPilot, BITBTN_KasPilot, BitBtn1, BitBtn2, BTN_KasowanieHistorii.
    void setTransferButtonsEnabled(bool enabled) override;

    void setUpProgress(int maximum, int minimum, int step) override;
    void showProgress() override;
    void stepProgress() override;
    void hideProgress() override;

private:
    QWidget& window_;
    QLabel& statusLine_;
    QProgressBar& progress_;
    int step_ = 1;
};

}  // namespace velmora
