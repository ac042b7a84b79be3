#include <QImage>
#include <QPalette>
#include <cmath>
#include <gtest/gtest.h>

#include "desktop/board_widget.h"
#include "desktop/main_window.h"
#include "quiet_session.h"

// The board painted at a fractional scale factor, as QT_SCALE_FACTOR=1.5 gives.
namespace orvenna::desktop {
namespace {

constexpr qreal kScale = 1.5;

// Device pixels that an edge at `twips` may fall on: the one below and the one
// above a position halfway between two device pixels.
std::array<int, 2> deviceColumns(int twips, bool lastInside)
{
    const double device = twips / 15.0 * kScale - (lastInside ? 1 : 0);
    return {static_cast<int>(std::floor(device)), static_cast<int>(std::ceil(device))};
}

TEST(ScaledBoard, EverySideOfAFlatBorderShowsAtAFractionalScale)
{
    QuietSession quiet;
    Board& board = quiet.session->form().board();
    BoardWidget& widget = quiet.session->window().boardWidget();
    // The platform of the window view: small boxes of a few pixels with a flat border.
    const LabelId platform[] = {LabelId::Label108, LabelId::Label112, LabelId::Label113,
                                LabelId::Label114, LabelId::Label115, LabelId::Label116};
    for (LabelId part : platform)
        board.setVisible(part, true);
    widget.refresh(board.takeDirty());
    QImage image(widget.size() * kScale, QImage::Format_RGB32);
    image.setDevicePixelRatio(kScale);
    widget.render(&image);
    const QRgb border = widget.palette().color(QPalette::WindowText).rgb();

    for (LabelId part : platform) {
        const LabelState& l = board.label(part);
        const int left = static_cast<int>(l.left), top = static_cast<int>(l.top);
        const int right = left + static_cast<int>(l.width), bottom = top + design(part).height;
        const int midX = static_cast<int>((left + right) / 2 / 15.0 * kScale);
        const int midY = static_cast<int>((top + bottom) / 2 / 15.0 * kScale);
        const auto shows = [&](bool vertical, std::array<int, 2> at) {
            for (int i : at)
                if ((vertical ? image.pixel(i, midY) : image.pixel(midX, i)) == border)
                    return true;
            return false;
        };
        const char* name = design(part).name.data();
        EXPECT_TRUE(shows(true, deviceColumns(left, false))) << name << " left";
        EXPECT_TRUE(shows(true, deviceColumns(right, true))) << name << " right";
        EXPECT_TRUE(shows(false, deviceColumns(top, false))) << name << " top";
        EXPECT_TRUE(shows(false, deviceColumns(bottom, true))) << name << " bottom";
    }
}

}  // namespace
}  // namespace orvenna::desktop
