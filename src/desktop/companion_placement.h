#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace orvenna::desktop {

// Where the companion opens and at what size, its frame (title bar and
// borders included) kept off the board's frame.
struct CompanionPlace {
    QPoint frameTopLeft;
    QSize size;  // of the window's client area
};

// What the placing needs to know: the board's frame, the frame's margins
// around a client area (the companion's frame is taken to be like the
// board's), the screen's room for windows, and the companion's sizes.
struct PlacingRoom {
    QRect boardFrame;
    QMargins frameMargins;
    QRect room;
    QSize wanted;
    QSize least;
};

// Right of the board, left of it or below it, in the first of these spaces of
// the screen that holds the window at its least size, shrunk to fit; below the
// board at its least size where none does.
CompanionPlace placeBeside(const PlacingRoom& placing);

// Where the compositor places windows (Wayland), only the size is the
// program's: as wanted, but no taller than the screen leaves below the board,
// or failing that no wider than it leaves beside it, so that the compositor
// can place both windows without one covering the other.
QSize sizeToLeaveTheBoardInSight(const PlacingRoom& placing);

}  // namespace orvenna::desktop
