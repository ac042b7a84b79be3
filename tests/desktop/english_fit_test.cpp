// Every English text measured with the board's own fonts in the place where it
// is shown: the window keeps its size and layout in every language.
#include <gtest/gtest.h>

#include <array>

#include <QFontMetrics>
#include <QMenuBar>
#include <QPushButton>
#include <QTextLayout>

#include "board/catalogue.h"
#include "board/route_map.h"
#include "desktop/board_widget.h"
#include "desktop/fonts.h"
#include "desktop/label_painter.h"
#include "desktop/main_window.h"
#include "desktop/qt_geometry.h"
#include "desktop/qt_text.h"
#include "geometry/board_places.h"
#include "geometry/label_box.h"
#include "language/translator.h"
#include "quiet_session.h"
#include "support/english_places.h"

namespace orvenna::desktop {
namespace {

using language::Language;
using enum LabelId;

const language::Translator& en() { return language::translator(Language::English); }

// The caption's room of a label at its design place.
QRect insideOf(const LabelDesign& d)
{
    // Position and width come from the design, not from a running board, so the room measured
    // doesn't depend on any move or resize made while the program runs.
    const LabelState atDesign{{}, d.backColor, d.foreColor, true, static_cast<float>(d.left), static_cast<float>(d.top),
                              static_cast<float>(d.width)};
    return toQRect(labelBox(d, atDesign, kLogicalPixels, {}).inside);
}

// Why a text does not fit a wrapped label, or nothing when it fits: it takes
// more lines than the label has room for, or a word is broken.
std::optional<std::string> misfit(const QString& text, const LabelDesign& d)
{
    // The room below depends on this English font's height, so text and room have to be measured
    // with the same font.
    const QFont font = labelFont(d, Language::English);
    const QRect inside = insideOf(d);
    const int pitch = linePitch(d, kLogicalPixels);
    QTextLayout layout(text, font);
    // The lines exist only after this call; lineCount() and lineAt() below read what it laid out.
    layOutWrapped(layout, inside.width(), Qt::AlignLeft, pitch);
    // The last line needs only the font's height, each line before it a whole pitch, hence the
    // pitch added and the font height taken off before dividing. With a height of 37, a pitch of
    // 18 and a font height of 16, 39 / 18 gives 2 lines. A label too low for even one line still
    // counts as having room for one.
    const int room = std::max(1, (inside.height() + pitch - QFontMetrics(font).height()) / pitch);
    if (layout.lineCount() > room)
        return std::to_string(layout.lineCount()) + " lines in room for " + std::to_string(room);
    // The last line is left out, since no word can be broken where the text ends.
    for (int i = 0; i + 1 < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int end = line.textStart() + line.textLength();
        // `end` is the index of the next line's first character. A break counts as clean with a
        // space on either side of it or a hyphen just before it: "high-" / "class" passes, "hou" /
        // "ses" is reported. The size check comes first so that text[end] stays in range.
        if (end < text.size() && !text[end - 1].isSpace() && !text[end].isSpace() && text[end - 1] != u'-')
            return "a word broken at \"" + text.left(end).toStdString() + "\"";
    }
    return std::nullopt;
}

TEST(EnglishFit, EveryTextFitsItsLabel)
{
    int narrations = 0;
    for (const support::PlacedText& placed : support::englishBoardTexts()) {
        const LabelDesign& d = design(placed.label);
        const QString text = toQString(placed.text);
        narrations += placed.narration ? 1 : 0;
        // An auto-sized label is measured as one unwrapped line against a width listed for it. The
        // ASSERT comes before at(), which would throw for a label that isn't listed, and it ends
        // the whole test.
        if (d.autoSize) {
            ASSERT_TRUE(support::autoSizeRoom().contains(placed.label)) << d.name;
            EXPECT_LE(QFontMetrics(labelFont(d, Language::English)).horizontalAdvance(text),
                      kLogicalPixels.pixels(static_cast<float>(support::autoSizeRoom().at(placed.label))))
                << d.name << ": " << placed.text;
        } else if (auto why = misfit(text, d)) {
            // This failure doesn't stop the loop, so one run reports every wrapped text that is
            // too long.
            ADD_FAILURE() << d.name << ": \"" << placed.text << "\": " << *why;
        }
    }
    // Guards against an empty or shortened list of texts, with which the loop above would pass
    // without measuring much.
    EXPECT_GT(narrations, 250) << "the narrations were measured";
}

TEST(EnglishFit, TheStatusBoardHasTwoLinesAndTheLongestNarrationsTakeThem)
{
    const LabelDesign& board = design(Label6);
    EXPECT_EQ(insideOf(board).size(), QSize(269, 37));
    EXPECT_EQ(labelFont(board, Language::English).pixelSize(), 13);
    // A literal English version of the longest narration needs a third line.
    EXPECT_TRUE(misfit(QStringLiteral("We are now passing near Shinagawa. On the hill to your right, you can see "
                                      "high-class residential houses."),
                       board));
    // Together with the literal version above, this shows that misfit() tells the two cases apart:
    // three lines are refused, the catalogue's wording is accepted.
    EXPECT_FALSE(misfit(toQString(en().shown("品川付近　通過。右手の丘には、高級住宅が見えます")), board));
}

TEST(EnglishFit, StationShortFormsFitTheirLabelsSideways)
{
    // Three letters each, in the order of the line; none reads as another word.
    const std::array<const char*, 16> kForms = {"TKY", "SYK", "ODW", "ATA", "MIS", "SFJ", "SZK", "KKG",
                                                "HMT", "TYH", "ANJ", "NGY", "GFH", "MBR", "KYT", "OSA"};
    // Forms and stations are paired by index, so a change in the order of mapStations() fails here
    // even if each form is still right.
    for (std::size_t i = 0; i < kForms.size(); ++i) {
        const MapStation& s = mapStations()[i];
        const LabelDesign& d = design(s.label);
        // The context picks the route map's short form of the name instead of its ordinary
        // translation.
        const QString form = toQString(en().shown(s.name, kRouteMapContext));
        EXPECT_EQ(form.toStdString(), kForms[i]) << s.name;
        const QFontMetrics metrics(labelFont(d, Language::English));
        const QRect inside = insideOf(d);
        // The ink's own bounds are used, not the advance or the line height, which include blank
        // space around the letters.
        const QRect ink = metrics.tightBoundingRect(form);
        // The form is turned on its side, so its width runs down the label and is compared with
        // the height, and its height with the width.
        EXPECT_LE(ink.width(), inside.height()) << s.name << " " << form.toStdString();
        EXPECT_LE(ink.height(), inside.width()) << s.name << " " << form.toStdString();
    }
}

TEST(EnglishFit, MenuBarAndButtonsHoldTheirEnglishCaptions)
{
    Options options;
    options.language = Language::English;
    // The language must be set in the options before this, as the session is built from them.
    QuietSession quiet(options);
    MainWindow& window = quiet.session->window();
    QMenuBar* bar = window.menuBar();
    EXPECT_LE(bar->sizeHint().width(), window.boardWidget().width());
    QStringList titles;
    for (QAction* action : bar->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"Choose a train", "Extras", "Errands", "Colours", "Quit"}));
    for (int i = 0; i < kButtonCount; ++i) {
        QPushButton* button = window.boardWidget().button(static_cast<ButtonId>(i));
        // A button without a caption has nothing to measure.
        if (button->text().isEmpty())
            continue;
        const int text = button->fontMetrics().horizontalAdvance(button->text());
        // Eight pixels are kept for what surrounds the caption: a button 40 wide takes a text of
        // at most 32.
        EXPECT_LE(text + 8, button->width()) << button->text().toStdString();
    }
    EXPECT_EQ(window.boardWidget().size(), QSize(748, 145));
}

}  // namespace
}  // namespace orvenna::desktop
