#pragma once

#include "history/history_ring.h"

#include <QColor>
#include <QString>

#include <vector>

namespace velmora {

// The event list of page 8.
class HistoryList {
public:
    virtual ~HistoryList() = default;

    virtual void clearList() = 0;
    // Adds the rows after those the list holds.
    virtual void appendEvents(const std::vector<EventRow>& rows) = 0;
};

// What listing and clearing the history ask of the main window.
class HistoryWindow {
public:
    virtual ~HistoryWindow() = default;

    virtual void showStatus(const QString& text, const QColor& colour) = 0;
    // The system's button-text colour, for progress and success texts.
    virtual QColor buttonTextColour() const = 0;
    // The seven buttons that start transfers: B_Odczyt, B_Zapis, BITBTN_ZapisPilot,
    // BITBTN_KasPilot, BitBtn1, BitBtn2, BTN_KasowanieHistorii.
    virtual void setTransferButtonsEnabled(bool enabled) = 0;
    // ProgressBar1: sets its range and step, puts it at the minimum and shows it.
    virtual void showProgress(int minimum, int maximum, int step) = 0;
    virtual void stepProgress() = 0;
    virtual void hideProgress() = 0;
};

}  // namespace velmora
