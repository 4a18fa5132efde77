#pragma once

#include <QObject>

class QWidget;

namespace velmora {

// Keeps a window from being painted while a sequence of changes runs, so that it is painted
// once, in its final state, when the hold ends. A sequence that waits in nested event loops
// (a command waiting for its reply) would otherwise paint every intermediate state. A modal
// dialog opened meanwhile ends the hold: the window behind it must show what it holds.
class PaintHold : public QObject {
    Q_OBJECT
public:
    explicit PaintHold(QWidget& window, QObject* parent = nullptr);
    ~PaintHold() override;

    void hold();
    // The window is painted as soon as the event loop is reached again (if anything changed).
    void release();
    bool holding() const { return holding_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool holding_ = false;
    bool held_ = false;  // an update of the window was kept back
};

}  // namespace velmora
