// Where the board's parts lie in pixels, against positions worked out by hand
// from the design's twips: 15 twips a pixel at 96 dpi, 10 at 144, halves rounded up.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/board_places.h"
#include "geometry/caption_lines.h"
#include "geometry/label_box.h"
#include "geometry/label_layout.h"

namespace orvenna {
namespace {

// Checks the layout arithmetic from the bottom up: twips and points to pixels, then the form,
// buttons and lines, then a label's box, then the breaking of captions, and last layOutLabel,
// whose results combine the earlier steps. atDesign supplies a label state with the design's own
// values, which a test can then alter in one respect. linesIn and FixedWidthMeasure take the place
// of a real font with characters of one width, so that the expected numbers do not depend on a
// font.
constexpr PixelScale k96{96};
constexpr PixelScale k144{144};

LabelState atDesign(LabelId label, std::string caption = {})
{
    const LabelDesign& d = design(label);
    // The values follow LabelState's order: caption, back and fore colour, visible, then left, top
    // and width in twips. The height is not among them, so labelBox is given the design beside the
    // state. The casts are needed because braces refuse a narrowing conversion to float.
    return LabelState{std::move(caption), d.backColor, d.foreColor, true, static_cast<float>(d.left),
                      static_cast<float>(d.top), static_cast<float>(d.width)};
}

TEST(PixelScale, TwipsAndPointsRoundToTheNearestPixel)
{
    EXPECT_EQ(k96.pixels(7.4f), 0);
    EXPECT_EQ(k96.pixels(7.5f), 1);
    // Halves go away from zero: -7.5 / 15 is -0.5 and becomes -1, not 0.
    EXPECT_EQ(k96.pixels(-7.5f), -1);
    EXPECT_EQ(k96.pixels(1440.0f), 96);
    EXPECT_EQ(k144.pixels(2175.0f), 218);
    EXPECT_EQ(k96.pointsToPixels(9.0f), 12);
    EXPECT_EQ(k96.pointsToPixels(9.75f), 13);
    // A point is dpi / 72 pixels: 9.75 * 144 / 72 is 19.5, hence 20.
    EXPECT_EQ(k144.pointsToPixels(9.75f), 20);
    EXPECT_EQ(k96.twips(7), 105.0f);
    // The way back accepts fractions of a pixel: 3.5 * 10 twips.
    EXPECT_EQ(k144.twips(3.5), 35.0f);
}

TEST(BoardPlaces, FormButtonsAndLinesInPixels)
{
    EXPECT_EQ(clientSize(k96), (PixelSize{748, 145}));
    EXPECT_EQ(clientSize(k144), (PixelSize{1122, 218}));
    EXPECT_EQ(clientOrigin(k96), (PixelPoint{21, 77}));
    struct Case {
        ButtonId button;
        PixelScale scale;
        PixelRect rect;
    };
    // At 144 dpi the edges are one and a half times those at 96, with halves rounded up: 119
    // becomes 178.5 and so 179, 605 becomes 907.5 and so 908.
    for (const Case& c : {Case{ButtonId::Command1, k96, {524, 119, 605, 141}},
                          Case{ButtonId::Command1, k144, {786, 179, 908, 212}},
                          Case{ButtonId::Command2, k96, {330, 121, 440, 141}},
                          Case{ButtonId::Command5, k96, {736, 113, 740, 125}}})
        EXPECT_EQ(buttonRect(c.button, c.scale), c.rect) << design(c.button).name << " at " << c.scale.dpi;
    const LineEnds ends = lineEnds(LineId::Line1, k96);
    EXPECT_EQ(ends.from, (PixelPoint{630, 126}));
    EXPECT_EQ(ends.to, (PixelPoint{697, 127}));
    // The bounds keep one pixel free around the line, and their right and bottom are exclusive:
    // 630 - 1 is 629, and 697 + 1 + 1 is 699.
    EXPECT_EQ(lineBounds(LineId::Line1, k96), (PixelRect{629, 125, 699, 129}));
}

TEST(BoardPlaces, FontsInPixelsAndWrappedLinesOneEmApart)
{
    EXPECT_EQ(defaultFontSize(k96).pixels, 12);
    EXPECT_FALSE(defaultFontSize(k96).bold);
    EXPECT_EQ(labelFontSize(design(LabelId::Label4), k96).pixels, 12);  // no font of its own
    EXPECT_TRUE(labelFontSize(design(LabelId::Label5), k96).bold);
    // Both pitches fit an em of 9.75 points: 13 pixels at 96 dpi, and 19.5 rounded to 20 at 144.
    EXPECT_EQ(linePitch(design(LabelId::Label6), k96), 13);
    EXPECT_EQ(linePitch(design(LabelId::Label6), k144), 20);
}

TEST(LabelBox, ABorderTakesAPixelAndAWrappedCaptionIsCutAtTheEdge)
{
    // Label5: 540, 540, 975 x 270 twips, a sunken border.
    const LabelBox box = labelBox(design(LabelId::Label5), atDesign(LabelId::Label5, "12:00"), k96, {500, 500});
    // The line is passed as 500 by 500 pixels, yet the box keeps the design's size: 540 / 15 is
    // 36, and 36 + 975 / 15 is 101. This label does not grow with its caption.
    EXPECT_EQ(box.rect, (PixelRect{36, 36, 101, 54}));
    EXPECT_EQ(box.inside, (PixelRect{37, 37, 100, 53}));
    // The clip is the outer rectangle, so a long caption may run over the border's pixel but not
    // past it.
    EXPECT_EQ(box.captionClip, box.rect);
    LabelState moved = atDesign(LabelId::Label5);
    moved.left = 547.5f;  // 36.5 pixels, and the right edge 101.5
    EXPECT_EQ(labelBox(design(LabelId::Label5), moved, k96, {}).rect, (PixelRect{37, 36, 102, 54}));
}

TEST(LabelBox, AnAutoSizeLabelGrowsToItsCaptionAndCutsItAtTheBorder)
{
    // Label4: 75, 570, 360 x 180 twips, auto-size, no border.
    const LabelDesign& d = design(LabelId::Label4);
    struct Case {
        std::string caption;
        PixelSize line;
        PixelRect rect;
    };
    // The box takes the larger of design and line: 5 + 40 is 45 for the wide line, while a line of
    // 10 x 5 leaves the design's 24 x 12. An empty caption ignores the line's size altogether.
    for (const Case& c : {Case{"Time", {40, 14}, {5, 38, 45, 52}}, Case{"Time", {10, 5}, {5, 38, 29, 50}},
                          Case{"", {40, 14}, {5, 38, 29, 50}}}) {
        const LabelBox box = labelBox(d, atDesign(LabelId::Label4, c.caption), k96, c.line);
        EXPECT_EQ(box.rect, c.rect) << c.caption << " " << c.line.width;
        EXPECT_EQ(box.inside, c.rect);
        EXPECT_EQ(box.captionClip, c.rect);
    }
}

TEST(LabelBox, LinesStartByTheAlignment)
{
    const PixelRect inside{37, 37, 100, 53};
    // The half of 21.5 is dropped here, giving 37 + 21, whereas the conversion from twips rounds
    // it up.
    EXPECT_EQ(lineLeft(design(LabelId::Label5), inside, 20), 58);  // centred: (63 - 20) / 2 to the right
    EXPECT_EQ(lineLeft(design(LabelId::Label4), inside, 20), 37);  // left
}

TEST(LabelBox, ASidewaysLineIsCentredAcrossWhatTheIconsOverItLeaveUncovered)
{
    struct Case {
        LabelId label;
        PixelRect inside;  // the design's twips over 15
        PixelPoint origin;
    };
    // The origin is the right side of the centred strip, 13 pixels wide. For Label1 the strip runs
    // from 723 to 736 and leaves 2 pixels on either side; for Label8 it fills the 13 uncovered
    // pixels from 612 to 625.
    for (const Case& c : {
             // Tokyo, 721 to 738 across, nothing opaque over it: (17 + 13) / 2 in.
             Case{LabelId::Label1, {721, 91, 738, 124}, {736, 91}},
             // Odawara, 612 to 629, the castle's base from 625 on: (13 + 13) / 2 in.
             Case{LabelId::Label8, {612, 88, 629, 129}, {625, 88}},
         })
        EXPECT_EQ(sidewaysOrigin(design(c.label), c.inside, 13, k96), c.origin) << design(c.label).name;
}

// Characters of one width each: `room` of them fit a line.
std::vector<std::string> linesIn(std::string_view caption, std::size_t room)
{
    // The callback gets what remains of the caption and answers how many of its first characters
    // fit on one line.
    return captionLines(caption, [room](std::string_view rest) { return std::min(rest.size(), room); });
}

TEST(CaptionLines, BreakAtNewlinesAfterTheLastSpaceThatFitsElseAnywhere)
{
    using Lines = std::vector<std::string>;
    struct Case {
        std::string caption;
        std::size_t room;
        Lines lines;
    };
    // A space just past the last fitting character stays on its line, so "abcde " has six
    // characters in a room of 5. "\r\n" is one break, and the "\n" after it leaves an empty line.
    // A room of 0 still takes one character a line, or the breaking would never advance. A leading
    // space is no place to break, as the first line would then be blank.
    for (const Case& c : {Case{"abc def ghi", 5, {"abc ", "def ", "ghi"}}, Case{"abcdefgh", 5, {"abcde", "fgh"}},
                          Case{"abcde fg", 5, {"abcde ", "fg"}}, Case{"abc", 5, {"abc"}},
                          Case{"ab\r\n\ncd", 5, {"ab", "", "cd"}}, Case{"", 5, {""}},
                          Case{"ab", 0, {"a", "b"}}, Case{" abcdefg", 5, {" abcd", "efg"}}})
        EXPECT_EQ(linesIn(c.caption, c.room), c.lines) << c.caption;
}

// A font of 6 pixels a character and 12 high.
struct FixedWidthMeasure {
    // size() counts bytes, so the captions measured here have to be ASCII.
    int width(std::string_view text) const { return 6 * static_cast<int>(text.size()); }
    int height() const { return 12; }
    std::size_t fit(std::string_view text, int room) const
    {
        return std::min(text.size(), static_cast<std::size_t>(room / 6));
    }
};

LabelLayout<char> laidOut(LabelId label, const std::string& caption, std::optional<std::string_view> sideways = {})
{
    FixedWidthMeasure measure;
    return layOutLabel(design(label), atDesign(label, caption), std::string_view(caption), sideways, k96, measure);
}

TEST(LabelLayout, CaptionsLaidOutInTheirLabels)
{
    // Label5: inside 37, 37 to 100, 53, centred.
    const LabelLayout<char> clock = laidOut(LabelId::Label5, "12:00");
    ASSERT_EQ(clock.lines.size(), 1u);
    EXPECT_EQ(clock.lines[0].text, "12:00");
    EXPECT_EQ(clock.lines[0].origin, (PixelPoint{53, 37}));  // 37 + (63 - 30) / 2
    // Label4: auto-size from 5, 38 to 29, 50, which "Time" fills.
    const LabelLayout<char> time = laidOut(LabelId::Label4, "Time");
    EXPECT_EQ(time.box.rect, (PixelRect{5, 38, 29, 50}));
    ASSERT_EQ(time.lines.size(), 1u);
    EXPECT_EQ(time.lines[0].origin, (PixelPoint{5, 38}));
    // Label6: 269 pixels wide, 44 characters; lines 13 pixels apart.
    const LabelLayout<char> board = laidOut(LabelId::Label6, std::string(30, 'x') + " " + std::string(20, 'y'));
    // 269 / 6 lets 44 characters on a line and the caption has 51, so it breaks after the space,
    // the 31st.
    ASSERT_EQ(board.lines.size(), 2u);
    EXPECT_EQ(board.lines[0].text, std::string(30, 'x') + " ");
    EXPECT_EQ(board.lines[0].origin, (PixelPoint{124, 28}));
    EXPECT_EQ(board.lines[1].text, std::string(20, 'y'));
    // 28 + 13: the step is the label's line pitch, not the measure's height of 12.
    EXPECT_EQ(board.lines[1].origin, (PixelPoint{124, 41}));
    // captionLines makes one empty line of an empty caption; the layout makes none.
    EXPECT_TRUE(laidOut(LabelId::Label6, "").lines.empty());
    // Label1: inside 721, 91 to 738, 124; the sideways line's top edge centred across it.
    const LabelLayout<char> tokyo = laidOut(LabelId::Label1, "Tokyo", "TKY");
    EXPECT_TRUE(tokyo.sideways);
    ASSERT_EQ(tokyo.lines.size(), 1u);
    EXPECT_EQ(tokyo.lines[0].text, "TKY");
    // (17 + 12) / 2 is 14.5, cut to 14, and 721 + 14 is 735: one less than with the line height of
    // 13 above.
    EXPECT_EQ(tokyo.lines[0].origin, (PixelPoint{735, 91}));
}

TEST(LabelBox, ALabelLooksDifferentByEachShownPartOfItsState)
{
    const LabelState base = atDesign(LabelId::Label5, "12:00");
    // One copy for each assignment below, each differing from the base in a single field. A copy
    // left unchanged would look the same and fail the loop, so a new field needs both a larger
    // count and its own line.
    std::vector<LabelState> others(7, base);
    others[0].visible = false;
    others[1].left += 1;
    others[2].top += 1;
    others[3].width += 1;
    others[4].backColor = colours::white;
    others[5].foreColor = colours::white;
    others[6].caption = "12:01";
    EXPECT_TRUE(looksSame(base, base));
    for (std::size_t i = 0; i < others.size(); ++i) {
        EXPECT_FALSE(looksSame(base, others[i])) << i;
        // Index 6 is the copy with the other caption, the one difference that looksSameButCaption
        // overlooks; keep the number in step with the list.
        EXPECT_EQ(looksSameButCaption(base, others[i]), i == 6) << i;
    }
}

}  // namespace
}  // namespace orvenna
