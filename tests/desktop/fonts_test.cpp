#include <QFontInfo>
#include <QFontMetrics>
#include <QList>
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
        const QFont font = labelFont(design(c.label), language::Language::Japanese);
        EXPECT_EQ(font.pixelSize(), c.pixels) << design(c.label).name;
        EXPECT_EQ(font.bold(), c.bold) << design(c.label).name;
    }
}

TEST(Fonts, EachLanguageHasAGothicInstalledWithItsOwnCharacters)
{
    // The fonts the install script puts on the machine, and characters only a
    // font of the language has: kana, simplified and traditional Han, Hangul.
    struct Case {
        language::Language language;
        const char* family;
        const char* characters;
    };
    const Case cases[] = {
        {language::Language::Japanese, "IPAPGothic", "東京あア"},
        {language::Language::English, "IPAPGothic", "Tokyo"},
        {language::Language::ChineseSimplified, "WenQuanYi Micro Hei", "东京滨松桥"},
        {language::Language::ChineseTraditional, "WenQuanYi Micro Hei", "東京濱松橋"},
        {language::Language::Korean, "NanumGothic", "도쿄신요코하마"},
    };
    for (const Case& c : cases) {
        for (const QFont& font : {defaultFont(c.language), labelFont(design(LabelId::Label6), c.language)}) {
            EXPECT_EQ(QFontInfo(font).family(), QString(c.family)) << c.family;
            const QFontMetrics metrics(font);
            for (const uint character : QString(c.characters).toUcs4())
                EXPECT_TRUE(metrics.inFontUcs4(character)) << c.family << " lacks U+" << std::hex << character;
        }
    }
}

}  // namespace
}  // namespace orvenna::desktop
