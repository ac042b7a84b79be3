/*
 * Works out the companion's place and size by arithmetic on rectangles alone. Both functions add
 * the frame's margins to the client sizes, compare and shrink whole frames against the free
 * spaces, and take the margins off again before returning a client size.
 */
#include "desktop/companion_placement.h"

#include <algorithm>

namespace orvenna::desktop {

namespace {
constexpr int kGap = 8;

QSize framed(QSize client, const QMargins& margins)
{
    return client.grownBy(margins);
}

QSize unframed(QSize frame, const QMargins& margins)
{
    return frame.shrunkBy(margins);
}
}  // namespace

CompanionPlace placeBeside(const PlacingRoom& p)
{
    const QRect& board = p.boardFrame;
    const QSize wanted = framed(p.wanted, p.frameMargins);
    const QSize least = framed(p.least, p.frameMargins);
    // QRect's right() and bottom() are the last pixels inside, hence the ones added: a board whose
    // right() is 799 gives a space from 808 on, with 800 to 807 as the gap.
    const QRect spaces[] = {
        QRect(QPoint(board.right() + 1 + kGap, p.room.top()), p.room.bottomRight()),
        QRect(p.room.topLeft(), QPoint(board.left() - 1 - kGap, p.room.bottom())),
        QRect(QPoint(p.room.left(), board.bottom() + 1 + kGap), p.room.bottomRight()),
    };
    for (const QRect& space : spaces) {
        if (space.width() < least.width() || space.height() < least.height())
            continue;
        // Bounding the size by the space also keeps the clamps' upper limits from falling below
        // their lower ones, which std::clamp requires.
        const QSize size = wanted.boundedTo(space.size());
        const bool leftOfBoard = space.right() < board.left();
        const bool belowBoard = space.top() > board.bottom();
        const int x = leftOfBoard  ? space.right() + 1 - size.width()
                      : belowBoard ? std::clamp(board.left(), space.left(), space.right() + 1 - size.width())
                                   : space.left();
        const int y = std::clamp(board.top(), space.top(), space.bottom() + 1 - size.height());
        return {QPoint(x, y), unframed(size, p.frameMargins)};
    }
    // Raised where needed so that the least frame still ends inside the room, even if it then
    // covers part of the board.
    const int y = std::min(board.bottom() + 1 + kGap, p.room.bottom() + 1 - least.height());
    return {QPoint(board.left(), y), p.least};
}

QSize sizeToLeaveTheBoardInSight(const PlacingRoom& p)
{
    const QSize frame = framed(p.wanted, p.frameMargins);
    const QSize below(p.room.width(), p.room.height() - p.boardFrame.height() - kGap);
    const QSize beside(p.room.width() - p.boardFrame.width() - kGap, p.room.height());
    const QSize least = framed(p.least, p.frameMargins);
    for (const QSize& space : {below, beside})
        if (space.width() >= least.width() && space.height() >= least.height())
            return unframed(frame.boundedTo(space), p.frameMargins);
    return p.least;
}

}  // namespace orvenna::desktop
