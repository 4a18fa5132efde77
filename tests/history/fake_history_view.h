/*
 * Stands in for both the history window and its event list, so that tests can check in one text
 * log the order in which an operation talks to either. The latest status, button, progress and row
 * state also stays readable in public fields. The harness pushes the unit's commands into the same
 * log.
 */
#pragma once

#include "history/history_view.h"

#include <QString>

#include <string>
#include <vector>

namespace velmora::testing {

// Records what the history operations do to the window and the list, in one log, and keeps
// the list's rows.
class FakeHistoryView final : public HistoryWindow, public HistoryList {
public:
    void showStatus(const QString& text, StatusTone tone) override
    {
        statusText = text;
        statusTone = tone;
        log.push_back("status " + toneName(tone) + ": " + text.toStdString());
    }
    void setTransferButtonsEnabled(bool enabled) override
    {
        buttonsEnabled = enabled;
        log.push_back(enabled ? "buttons on" : "buttons off");
    }
    // Leaves no log line: the three values appear in the line that showProgress writes, so without
    // this call first that line reads 0..0 step 0.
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
    // Logs only how many rows were added, as in "rows 2"; what they hold has to be checked through
    // the rows field.
    void appendEvents(const std::vector<EventRow>& added) override
    {
        rows.insert(rows.end(), added.begin(), added.end());
        log.push_back("rows " + std::to_string(added.size()));
    }

    int progressMinimum = 0;
    int progressMaximum = 0;
    int progressStep = 0;

    static std::string toneName(StatusTone tone)
    {
        switch (tone) {
        case StatusTone::Information: return "information";
        case StatusTone::Success: return "success";
        case StatusTone::Warning: return "warning";
        case StatusTone::Error: return "error";
        }
        // Reached by a value outside the four cases above.
        return "?";
    }

    std::vector<std::string> log;
    std::vector<EventRow> rows;
    QString statusText;
    StatusTone statusTone = StatusTone::Information;
    bool buttonsEnabled = true;
    bool progressVisible = false;
};

}  // namespace velmora::testing
