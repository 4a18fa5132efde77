#pragma once

#include "history/history_view.h"

#include <QColor>
#include <QString>

#include <string>
#include <vector>

namespace velmora::testing {

// Records what the history operations do to the window and the list, in one log, and keeps
// the list's rows.
class FakeHistoryView final : public HistoryWindow, public HistoryList {
public:
    // Distinct from red and from any palette's default, so the colour a text got is clear.
    static inline const QColor kButtonText = QColor(1, 2, 3);

    void showStatus(const QString& text, const QColor& colour) override
    {
        statusText = text;
        statusColour = colour;
        log.push_back("status " + colourName(colour) + ": " + text.toStdString());
    }
    QColor buttonTextColour() const override { return kButtonText; }
    void setTransferButtonsEnabled(bool enabled) override
    {
        buttonsEnabled = enabled;
        log.push_back(enabled ? "buttons on" : "buttons off");
    }
    void setUpProgress(int maximum, int minimum, int step) override
    {
        progressMaximum = maximum;
        progressMinimum = minimum;
        progressStep = step;
    }
    void showProgress() override
    {
        progressVisible = true;
        log.push_back("progress " + std::to_string(progressMinimum) + ".." + std::to_string(progressMaximum) + " step "
                      + std::to_string(progressStep));
    }
    void stepProgress() override { log.push_back("step"); }
    void hideProgress() override
    {
        progressVisible = false;
        log.push_back("hide progress");
    }
    void clearList() override
    {
        rows.clear();
        log.push_back("clear list");
    }
    void appendEvents(const std::vector<EventRow>& added) override
    {
        rows.insert(rows.end(), added.begin(), added.end());
        log.push_back("rows " + std::to_string(added.size()));
    }

    int progressMinimum = 0;
    int progressMaximum = 0;
    int progressStep = 0;

    static std::string colourName(const QColor& colour)
    {
        if (colour == kButtonText)
            return "button";
        if (colour == QColor(Qt::red))
            return "red";
        return colour.name().toStdString();
    }

    std::vector<std::string> log;
    std::vector<EventRow> rows;
    QString statusText;
    QColor statusColour;
    bool buttonsEnabled = true;
    bool progressVisible = false;
};

}  // namespace velmora::testing
