#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <optional>

class QScrollArea;
class QWidget;

namespace velmora {

// Keeps a fixed-size window within the screen it is on. Every child of the window moves into
// a content of the window's present size, shown through a frameless scroll area: on a screen
// that holds the window nothing changes, on a smaller one the window takes the room there is
// (the available area less its frame) and scroll bars reach the rest. The window is fitted
// again whenever it moves, which is also when a window manager's frame becomes known, and
// when it changes screen.
class ScreenFit : public QObject {
public:
    explicit ScreenFit(QWidget& window);

    QSize contentSize() const { return content_; }
    QScrollArea* scrollArea() const { return area_; }

    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QSize content_;
    QScrollArea* area_ = nullptr;
    bool fitting_ = false;
};

// Once a window manager has framed the shown window, puts the frame's corner at the given
// point if it stands elsewhere: whether the position asked for before the window was shown
// went to the frame or to the client area depends on when the frame became known.
void KeepFrameAt(QWidget& window, QPoint frameCorner);

// PlaceWindow on the screens the platform has now, the primary one first for centring.
QPoint PlaceOnScreens(std::optional<QPoint> stored, QSize frame, int besideRoom = 0);

}  // namespace velmora
