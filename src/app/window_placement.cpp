#include "app/window_placement.h"

#include <algorithm>

namespace velmora {

namespace {

// A rectangle with exclusive right and bottom edges, wide enough for any int position plus a
// window's size.
struct WideRect {
    qint64 left, top, right, bottom;
};

WideRect Wide(const QRect& r)
{
    return {r.x(), r.y(), qint64(r.x()) + r.width(), qint64(r.y()) + r.height()};
}

qint64 OverlapArea(const WideRect& a, const WideRect& b)
{
    const qint64 width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const qint64 height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

bool Contains(const WideRect& r, qint64 x, qint64 y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// A screen whose available area is reported empty is used whole.
QRect Usable(const ScreenArea& screen)
{
    return screen.available.isEmpty() ? screen.geometry : screen.available;
}

QPoint Centred(QSize frame, const QRect& area)
{
    const QPoint centre = area.center() - QPoint(frame.width() / 2, frame.height() / 2);
    return {std::max(centre.x(), area.left()), std::max(centre.y(), area.top())};
}

}  // namespace

QPoint PlaceWindow(std::optional<QPoint> stored, QSize frame, const std::vector<ScreenArea>& screens,
                   std::size_t primary, int besideRoom)
{
    const QRect desktop =
        screens.empty() ? QRect(0, 0, 1024, 768) : Usable(screens[std::min(primary, screens.size() - 1)]);
    if (!stored) {
        const QPoint alone = Centred(frame, desktop);
        if (besideRoom <= 0 || qint64(frame.width()) + besideRoom > desktop.width())
            return alone;
        return {Centred(QSize(frame.width() + besideRoom, frame.height()), desktop).x(), alone.y()};
    }

    const qint64 left = stored->x();
    const qint64 top = stored->y();
    for (const ScreenArea& screen : screens) {
        const QRect area = Usable(screen);
        if (!Contains(Wide(area), left, top))
            continue;
        return {frame.width() >= area.width() ? area.left() : stored->x(),
                frame.height() >= area.height() ? area.top() : stored->y()};
    }

    // The title bar is out of reach: bring its corner onto the screen that shows most of the window.
    const WideRect window{left, top, left + std::max(frame.width(), 1), top + std::max(frame.height(), 1)};
    const ScreenArea* best = nullptr;
    qint64 bestArea = 0;
    for (const ScreenArea& screen : screens) {
        const qint64 area = OverlapArea(window, Wide(screen.geometry));
        if (area > bestArea) {
            best = &screen;
            bestArea = area;
        }
    }
    if (!best)
        return Centred(frame, desktop);
    const QRect area = Usable(*best);
    return {static_cast<int>(std::clamp<qint64>(left, area.left(), area.right())),
            static_cast<int>(std::clamp<qint64>(top, area.top(), area.bottom()))};
}

FittedWindow FitWindow(QSize content, QSize room, int scrollBarExtent)
{
    // A room too small for even the scroll bars still gets a window that shows them.
    const int bar = std::max(scrollBarExtent, 0);
    room = room.expandedTo(QSize(3 * bar, 3 * bar));
    FittedWindow fitted;
    fitted.horizontalBar = content.width() > room.width();
    fitted.verticalBar = content.height() + (fitted.horizontalBar ? bar : 0) > room.height();
    // The vertical bar takes width, which may now be too little.
    if (fitted.verticalBar && !fitted.horizontalBar)
        fitted.horizontalBar = content.width() + bar > room.width();
    fitted.size = QSize(std::min(content.width() + (fitted.verticalBar ? bar : 0), room.width()),
                        std::min(content.height() + (fitted.horizontalBar ? bar : 0), room.height()));
    return fitted;
}

}  // namespace velmora
