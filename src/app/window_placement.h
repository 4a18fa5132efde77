#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace velmora {

struct ScreenArea {
    QRect geometry;
    QRect available;  // without the panels and task bars
};

// Where the window's frame goes. Without a stored position (the first run) it is centred on
// the primary screen. A stored position is kept as it is while the frame's top-left corner,
// and with it the start of the title bar, lies in a screen's available area, except that a
// frame as wide (or as tall) as that area, one fitted to a small screen, starts at the
// area's left (or top) edge, so nothing of it is cut off; a window that
// overlaps a screen with that corner outside it is moved just far enough in, and one that is
// on no screen at all is centred. Centring never puts the corner above or left of the area,
// even when the window is larger than the screen. The stored values may be anything an INI
// file holds: they are judged in wide arithmetic and never overflow.
//
// besideRoom is the width another window takes at the right of this one, the gap between the
// two included, when it opens beside it (the demonstration's unit panel): without a stored
// position the two are centred together where the area holds both side by side, else this
// one is centred alone.
QPoint PlaceWindow(std::optional<QPoint> stored, QSize frame, const std::vector<ScreenArea>& screens,
                   std::size_t primary = 0, int besideRoom = 0);

// The window's size on a screen: its content whole where the room (the screen's available
// area less the window frame) holds it, else as much as the room holds, with a scroll bar
// of the given thickness along each side that is too short.
struct FittedWindow {
    QSize size;
    bool horizontalBar = false;
    bool verticalBar = false;
};
FittedWindow FitWindow(QSize content, QSize room, int scrollBarExtent);

}  // namespace velmora
