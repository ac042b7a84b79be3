#include <gtest/gtest.h>

#include "desktop/companion_placement.h"
#include "qstring_printer.h"

// Where the companion opens beside the board. The frames, margins and screens
// are made up; the expected places are worked out by hand from them, with the
// 8-pixel gap between the two frames.
namespace orvenna::desktop {
namespace {

const QMargins kTitleBar(1, 38, 1, 1);  // a window manager's frame: borders and a title bar
const QSize kWanted(500, 600);
const QSize kLeast(420, 240);

struct Case {
    const char* what;
    QRect boardFrame;
    QRect room;
    QPoint frameTopLeft;
    QSize size;
};

TEST(CompanionPlacement, TheFramesNeverOverlapWhereTheScreenHasRoom)
{
    const Case cases[] = {
        {"too little room on either side: below, at the board's left edge", QRect(100, 50, 760, 200),
         QRect(0, 0, 1280, 1024), QPoint(100, 258), QSize(500, 600)},
        {"board at the left: right of it, at its top", QRect(0, 0, 760, 200), QRect(0, 0, 1920, 1080), QPoint(768, 0),
         QSize(500, 600)},
        {"board at the right: left of it", QRect(1160, 0, 760, 200), QRect(0, 0, 1920, 1080), QPoint(650, 0),
         QSize(500, 600)},
        {"below, shrunk to the room left under the board", QRect(260, 0, 760, 200), QRect(0, 0, 1280, 800),
         QPoint(260, 208), QSize(500, 553)},
        {"a panel above the room: below the board all the same", QRect(100, 100, 760, 200), QRect(0, 40, 1280, 984),
         QPoint(100, 308), QSize(500, 600)},
        {"no room anywhere: at its least size, as low as the screen allows", QRect(0, 0, 760, 200),
         QRect(0, 0, 800, 300), QPoint(0, 21), kLeast},
    };
    for (const Case& c : cases) {
        const CompanionPlace place = placeBeside({c.boardFrame, kTitleBar, c.room, kWanted, kLeast});
        EXPECT_EQ(place.frameTopLeft, c.frameTopLeft) << c.what;
        EXPECT_EQ(place.size, c.size) << c.what;
    }
}

TEST(CompanionPlacement, WhereTheCompositorPlacesOnlyTheSizeLeavesRoomForTheBoard)
{
    const QMargins drawnFrame(3, 30, 3, 3);  // a title bar the toolkit draws itself
    const struct {
        const char* what;
        QRect room;
        QSize size;
    } cases[] = {
        {"no taller than the room under the board", QRect(0, 0, 1280, 800), QSize(500, 557)},
        {"a low screen: no wider than the room beside it", QRect(0, 0, 1280, 400), QSize(500, 367)},
        {"room for the least size nowhere", QRect(0, 0, 800, 400), kLeast},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sizeToLeaveTheBoardInSight({QRect(0, 0, 754, 202), drawnFrame, c.room, kWanted, kLeast}), c.size)
            << c.what;
}

}  // namespace
}  // namespace orvenna::desktop
