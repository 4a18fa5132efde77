#pragma once

#include "guards/transfer_view.h"

#include <QColor>

#include <utility>
#include <vector>

class QLabel;
class QProgressBar;
class QWidget;

namespace velmora {

// The status line, the progress bar and the transfer buttons of the main window, as the
// transfers, the history clearing and the other long operations use them.
class WindowFeedback final : public TransferView {
public:
    WindowFeedback(QWidget& window, QLabel& statusLine, QProgressBar& progress);

    // The window's colours for the tones: errors in red, everything else in the ordinary
    // colour of the window's buttons.
    void showStatus(const QString& text, StatusTone tone) override;
    QColor toneColour(StatusTone tone) const;
    void showStatusInColour(const QString& text, const QColor& colour);
    QColor buttonTextColour() const;
    // The buttons that could start another operation on the unit while one waits for it
    // (B_Odczyt, B_Zapis, BITBTN_ZapisPilot, BITBTN_KasPilot, BitBtn1, BitBtn2,
    // BTN_KasowanieHistorii), and those that would put the pages back while a transfer fills or
    // reads them (B_Zmiany, B_Przywroc).
    void setTransferButtons(std::vector<QWidget*> buttons) { transferButtons_ = std::move(buttons); }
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
    std::vector<QWidget*> transferButtons_;
};

}  // namespace velmora
