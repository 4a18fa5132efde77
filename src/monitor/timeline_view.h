#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QScrollBar;

namespace velmora {

class Dialogs;
class SignalValues;
class Timeline;
class TimelineChart;
class TimeSource;

// The timeline under the lamps: the strip chart with its scroll bars, and the buttons that
// pause and clear the record and export it to a CSV file.
class TimelineView : public QWidget {
    Q_OBJECT
public:
    TimelineView(Timeline& timeline, const SignalValues& values, TimeSource& time, Dialogs& dialogs,
                 QWidget* parent = nullptr);

    TimelineChart* chart() const { return chart_; }
    // Redraws and moves the scroll bars.
    void refresh();
    // A report came at now: a change is drawn at once; without one, the chart scrolls on
    // only once a second, so an idle unit does not keep the window painting.
    void advance(std::int64_t now, bool changed);
    static constexpr std::int64_t kScrollEveryMs = 1000;

    void exportCsv();

private:
    void syncScrollBars();
    void onScrolled(int value);

    Timeline& timeline_;
    const SignalValues& values_;
    TimeSource& time_;
    Dialogs& dialogs_;
    TimelineChart* chart_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    QPushButton* pause_;
    QLabel* count_;
    bool syncing_ = false;
    std::int64_t drawnAt_ = 0;
};

}  // namespace velmora
