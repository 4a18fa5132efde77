#include "widgets/paint_hold.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace velmora {

PaintHold::PaintHold(QWidget& window, QObject* parent) : QObject(parent), window_(window) {}

PaintHold::~PaintHold()
{
    if (holding_)
        qApp->removeEventFilter(this);
}

void PaintHold::hold()
{
    if (holding_)
        return;
    holding_ = true;
    qApp->installEventFilter(this);
}

void PaintHold::release()
{
    if (!holding_)
        return;
    holding_ = false;
    qApp->removeEventFilter(this);
    // The window asked for its update while held and waits for that request to be handled
    // before it asks again: hand it the request now.
    if (held_) {
        held_ = false;
        QCoreApplication::postEvent(&window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
}

bool PaintHold::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* shown = static_cast<QWidget*>(watched);
        if (shown != &window_ && shown->isWindow() && shown->isModal())
            release();
        return false;
    }
    if (event->type() == QEvent::UpdateRequest && watched == &window_) {
        held_ = true;
        return true;
    }
    return false;
}

}  // namespace velmora
