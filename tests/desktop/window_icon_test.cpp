/*
 * Checks the picture behind `trainIcon()` twice: first which square sizes it offers, then the
 * 32-pixel rendering pixel by pixel.
 */
#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

#include "desktop/window_icon.h"

namespace orvenna::desktop {
namespace {

TEST(WindowIcon, ComesInTheIconThemesSizesUpToSixtyFourPixels)
{
    QList<int> sizes;
    for (const QSize& size : trainIcon().availableSizes()) {
        EXPECT_EQ(size.width(), size.height());
        sizes << size.width();
    }
    // Sorted first, so that the comparison does not rest on the order in which the icon lists its
    // sizes.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (QList<int>{16, 22, 24, 32, 48, 64}));
}

TEST(WindowIcon, ThirtyTwoPixelsShowTheTrainInTheSixteenColours)
{
    // With Format_RGB32 `pixel()` gives 0xffRRGGBB, so masking with 0xFFFFFF below drops the alpha
    // byte and leaves values that compare with the plain colours.
    const QImage picture = trainIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(32, 32));
    const QList<QRgb> sixteen = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_TRUE(sixteen.contains(picture.pixel(x, y) & 0xFFFFFF)) << x << "," << y;
    struct Spot {
        int x, y;
        QRgb colour;
        const char* what;
    };
    // One pixel per part of the drawing; a failure names the part by its `what`.
    for (const Spot& spot : {Spot{0, 0, 0x008080, "sky"}, Spot{16, 28, 0xFFFF00, "track"},
                             Spot{10, 20, 0x0000FF, "stripe"}, Spot{16, 13, 0x000080, "cab window"},
                             Spot{25, 17, 0xFFFFFF, "body"}, Spot{20, 9, 0x000000, "roof line"}})
        EXPECT_EQ(picture.pixel(spot.x, spot.y) & 0xFFFFFF, spot.colour) << spot.what;
}

}  // namespace
}  // namespace orvenna::desktop
