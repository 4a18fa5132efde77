/*
 * Shrinks a fixed-size window to the room its screen offers and places window frames. The
 * constructor moves the window's child widgets into a scrolled content of the original size. From
 * then on an event filter on the window calls fit(), which measures screen and frame afresh and
 * resizes window and scroll area together. A separate one-shot filter waits for the window
 * manager's frame and then corrects the window's corner. Both filters are children of the window
 * they watch, so they go when it goes.
 */
#include "app/screen_fit.h"

#include "app/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace velmora {

// The window must have its final size and its controls by now: content_ is taken once from
// window.size(), and a widget added to the window later stays outside the scroll area.
ScreenFit::ScreenFit(QWidget& window) : QObject(&window), window_(window), content_(window.size())
{
    area_ = new QScrollArea(&window);
    area_->setObjectName(QStringLiteral("WindowScrollArea"));
    area_->setFrameShape(QFrame::NoFrame);
    // Tab moves between the controls, never onto the area that holds them.
    area_->setFocusPolicy(Qt::NoFocus);
    area_->setGeometry(0, 0, content_.width(), content_.height());
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("WindowContent"));
    content->setFixedSize(content_);
    area_->setWidget(content);
    // In the order they were made, so they keep their stacking; within the same window they
    // keep their Tab order too.
    const QObjectList children = window.children();
    // The list is a copy, because setParent takes the child out of the window's own list during
    // the loop. The scroll area is itself a child by now and must not go into its own content; a
    // dialog owned by the window must stay a window, which setParent would undo.
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget != area_ && !widget->isWindow())
            widget->setParent(content);
    }
    window.installEventFilter(this);
    fit();
}

// Example: with 1024x728 available and a frame that adds 2x30, the client area may take 1022x698,
// so a content of 1000x800 has to be scrolled in height.
void ScreenFit::fit()
{
    // setFixedSize and move below can send a Move event back through eventFilter, which would
    // start a second fit inside this one.
    if (fitting_)
        return;
    fitting_ = true;
    const QScreen* screen = window_.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(), content_);
    // Zero until the window manager has framed the window, so the first fit may allow too much
    // room; a later event brings the fit that knows the frame.
    const QSize frame = window_.frameGeometry().size() - window_.size();
    const FittedWindow fitted =
        FitWindow(content_, available.size() - frame, area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area_));
    // Compared before setFixedSize, after which the two sizes would be equal.
    const bool resized = fitted.size != window_.size();
    window_.setFixedSize(fitted.size);
    area_->setGeometry(0, 0, fitted.size.width(), fitted.size.height());

    // Refitted (its frame now known, or on another screen), a window that fills the screen
    // along a side lies wholly within it there. A window the fitter drags is left alone.
    if (resized && window_.isVisible() && (fitted.horizontalBar || fitted.verticalBar)) {
        // Measured again, since the size has just changed. Each axis is corrected by itself: a
        // window as wide as the screen but lower goes to the left edge and keeps its y.
        const QRect framed = window_.frameGeometry();
        QPoint corner = framed.topLeft();
        if (framed.width() >= available.width())
            corner.setX(available.left());
        if (framed.height() >= available.height())
            corner.setY(available.top());
        if (corner != framed.topLeft())
            window_.move(corner);
    }
    fitting_ = false;
}

// The events are only observed: the base class's answer lets the window handle them as usual.
bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::WindowActivate:
        case QEvent::ScreenChangeInternal:
            fit();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// Acts once and then deletes itself. A window whose frame adds nothing at its top left keeps the
// filter until the window is destroyed.
class FrameKeeper : public QObject {
public:
    FrameKeeper(QWidget& window, QPoint corner) : QObject(&window), window_(window), corner_(corner)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && !done_) {
            switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowActivate:
                // The frame is known once it differs from the client area.
                if (window_.frameGeometry().topLeft() != window_.geometry().topLeft()) {
                    // Marked as done and unhooked before the move, which sends another Move event
                    // to the window.
                    done_ = true;
                    window_.removeEventFilter(this);
                    if (window_.frameGeometry().topLeft() != corner_)
                        window_.move(corner_);
                    // The object is still running its own eventFilter, so it can be deleted only
                    // later, from the event loop.
                    deleteLater();
                }
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    QPoint corner_;
    bool done_ = false;
};

}  // namespace

void KeepFrameAt(QWidget& window, QPoint frameCorner)
{
    new FrameKeeper(window, frameCorner);
}

// PlaceWindow gets the primary screen as an index into the list, taken just before that screen is
// appended: as the second of two it is 1. The index stays 0 if no screen matches.
QPoint PlaceOnScreens(std::optional<QPoint> stored, QSize frame, int besideRoom)
{
    std::vector<ScreenArea> screens;
    std::size_t primary = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen == QGuiApplication::primaryScreen())
            primary = screens.size();
        screens.push_back({screen->geometry(), screen->availableGeometry()});
    }
    return PlaceWindow(stored, frame, screens, primary, besideRoom);
}

}  // namespace velmora
