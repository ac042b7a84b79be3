#include <QFontInfo>
#include <gtest/gtest.h>

#include "desktop/fonts.h"
#include "qstring_printer.h"

namespace orvenna::desktop {
namespace {

TEST(Fonts, LabelsGetAGothicSizedInPixels)
{
    struct Case {
        LabelId label;
        int pixels;
        bool bold;
    };
    // 9 pt and 9.75 pt at 96 dpi; every label without a font of its own gets 9 pt.
    for (const Case& c : {Case{LabelId::Label5, 12, true}, Case{LabelId::Label6, 13, false},
                          Case{LabelId::Label20, 12, true}, Case{LabelId::Label21, 12, false},
                          Case{LabelId::Label19, 12, false}}) {
        const QFont font = labelFont(design(c.label));
        EXPECT_EQ(font.pixelSize(), c.pixels) << design(c.label).name;
        EXPECT_EQ(font.bold(), c.bold) << design(c.label).name;
    }
}

TEST(Fonts, TheProportionalIpaGothicIsPreferred)
{
    // fonts-ipafont-gothic is installed with the program.
    EXPECT_EQ(QFontInfo(defaultFont()).family(), QString("IPAPGothic"));
    EXPECT_EQ(QFontInfo(labelFont(design(LabelId::Label6))).family(), QString("IPAPGothic"));
}

}  // namespace
}  // namespace orvenna::desktop
