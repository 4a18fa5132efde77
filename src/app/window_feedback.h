#pragma once

#include "session/unit_session_observer.h"

#include <QColor>

#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QProgressBar;
class QWidget;

namespace velmora {

// The status line, the progress bar and the transfer buttons of the main window, as the
// transfers, the history clearing and the other long operations use them: it listens to the
// session for them.
class WindowFeedback final : public UnitSessionObserver {
public:
    WindowFeedback(QWidget& window, QLabel& statusLine, QProgressBar& progress);

    // The window's colours for the tones: errors in red, everything else in the ordinary
    // colour of the window's buttons.
    void showStatus(const QString& text, StatusTone tone);
    QColor toneColour(StatusTone tone) const;
    void showStatusInColour(const QString& text, const QColor& colour);
    QColor buttonTextColour() const;
    // The buttons that could start another operation on the unit while one waits for it
    // (B_Odczyt, B_Zapis, BITBTN_ZapisPilot, BITBTN_KasPilot, BitBtn1, BitBtn2,
    // BTN_KasowanieHistorii), and those that would put the pages back while a transfer fills or
    // reads them (B_Zmiany, B_Przywroc).
    void setTransferButtons(std::vector<QWidget*> buttons) { transferButtons_ = std::move(buttons); }
    void setTransferButtonsEnabled(bool enabled);

    void setUpProgress(int maximum, int minimum, int step);
    void showProgress();
    void stepProgress();
    void hideProgress();

    // Whatever else is shown with each status line's tone (the archive's notes keep it).
    void setToneShown(std::function<void(StatusTone)> shown) { toneShown_ = std::move(shown); }

    // What the session tells of it.
    void status(const QString& text, StatusTone tone) override;
    void busy(bool waiting) override { setTransferButtonsEnabled(!waiting); }
    void progressSetUp(int maximum, int minimum, int step) override { setUpProgress(maximum, minimum, step); }
    void progressShown() override { showProgress(); }
    void progressStepped() override { stepProgress(); }
    void progressHidden() override { hideProgress(); }

private:
    QWidget& window_;
    QLabel& statusLine_;
    QProgressBar& progress_;
    int step_ = 1;
    std::vector<QWidget*> transferButtons_;
    std::function<void(StatusTone)> toneShown_;
};

}  // namespace velmora
