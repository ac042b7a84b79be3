// Every text of each catalogue measured with the board's own fonts of its
// language in the place where it is shown: the window keeps its size and
// layout in every language.
#include <gtest/gtest.h>

#include <array>

#include <QFontMetrics>
#include <QGlyphRun>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QTextLayout>

#include "board/catalogue.h"
#include "board/paint_order.h"
#include "board/route_map.h"
#include "desktop/board_widget.h"
#include "desktop/fonts.h"
#include "desktop/label_painter.h"
#include "desktop/line_painter.h"
#include "desktop/main_window.h"
#include "desktop/qt_colour.h"
#include "desktop/qt_geometry.h"
#include "desktop/qt_text.h"
#include "geometry/board_places.h"
#include "geometry/label_box.h"
#include "language/translator.h"
#include "quiet_session.h"
#include "support/shown_places.h"

namespace orvenna::desktop {
namespace {

using language::Language;
using enum LabelId;

const language::Translator& en() { return language::translator(Language::English); }

// The caption's room of a label at its design place.
QRect insideOf(const LabelDesign& d)
{
    const LabelState atDesign{{}, d.backColor, d.foreColor, true, static_cast<float>(d.left), static_cast<float>(d.top),
                              static_cast<float>(d.width)};
    return toQRect(labelBox(d, atDesign, kLogicalPixels, {}).inside);
}

// The languages of the built-in catalogues.
std::vector<Language> translatedLanguages()
{
    std::vector<Language> out;
    for (Language language : language::offeredLanguages())
        if (language != Language::Japanese)
            out.push_back(language);
    return out;
}

std::string nameOf(const ::testing::TestParamInfo<Language>& info)
{
    std::string name(language::languageCode(info.param));
    std::erase(name, '-');
    return name;
}

// The lines a text takes wrapped in a label, and the whole lines the label has room for.
struct Wrapped {
    int lines;
    int room;
};

Wrapped wrapped(QTextLayout& layout, const LabelDesign& d, Language language)
{
    const QFont font = labelFont(d, language);
    const QRect inside = insideOf(d);
    const int pitch = linePitch(d, kLogicalPixels);
    layout.setFont(font);
    layOutWrapped(layout, inside.width(), Qt::AlignLeft, pitch);
    return {layout.lineCount(), std::max(1, (inside.height() + pitch - QFontMetrics(font).height()) / pitch)};
}

// Why a text does not fit a wrapped label, or nothing when it fits: it takes
// more lines than the label has room for, or, where words are whole, a word
// is broken.
std::optional<std::string> misfit(const QString& text, const LabelDesign& d, Language language = Language::English,
                                  bool wholeWords = true)
{
    QTextLayout layout(text);
    const Wrapped w = wrapped(layout, d, language);
    if (w.lines > w.room)
        return std::to_string(w.lines) + " lines in room for " + std::to_string(w.room);
    for (int i = 0; wholeWords && i + 1 < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int end = line.textStart() + line.textLength();
        if (end < text.size() && !text[end - 1].isSpace() && !text[end].isSpace() && text[end - 1] != u'-')
            return "a word broken at \"" + text.left(end).toStdString() + "\"";
    }
    return std::nullopt;
}

// Words are whole where the language puts spaces between them.
bool spacesWords(Language language)
{
    return language == Language::English || language == Language::Korean;
}

class Fit : public ::testing::TestWithParam<Language> {};

TEST_P(Fit, EveryTextFitsItsLabel)
{
    int narrations = 0;
    for (const support::PlacedText& placed : support::boardTexts(GetParam())) {
        const LabelDesign& d = design(placed.label);
        const QString text = toQString(placed.text);
        narrations += placed.narration ? 1 : 0;
        if (d.autoSize) {
            ASSERT_TRUE(support::autoSizeRoom().contains(placed.label)) << d.name;
            EXPECT_LE(QFontMetrics(labelFont(d, GetParam())).horizontalAdvance(text),
                      kLogicalPixels.pixels(static_cast<float>(support::autoSizeRoom().at(placed.label))))
                << d.name << ": " << placed.text;
        } else if (auto why = misfit(text, d, GetParam(), spacesWords(GetParam()))) {
            ADD_FAILURE() << d.name << ": \"" << placed.text << "\": " << *why;
        }
    }
    EXPECT_GT(narrations, 250) << "the narrations were measured";
}

TEST_P(Fit, ButtonsAndTheMenuBarHoldTheirCaptions)
{
    Options options;
    options.language = GetParam();
    QuietSession quiet(options);
    MainWindow& window = quiet.session->window();
    EXPECT_LE(window.menuBar()->sizeHint().width(), window.boardWidget().width());
    for (int i = 0; i < kButtonCount; ++i) {
        QPushButton* button = window.boardWidget().button(static_cast<ButtonId>(i));
        if (button->text().isEmpty())
            continue;
        const int text = button->fontMetrics().horizontalAdvance(button->text());
        EXPECT_LE(text + 8, button->width()) << button->text().toStdString();
    }
    EXPECT_EQ(window.boardWidget().size(), QSize(748, 145));
}

INSTANTIATE_TEST_SUITE_P(EveryCatalogue, Fit, ::testing::ValuesIn(translatedLanguages()), nameOf);

// The pixel rows below the label's room that the ink of a text reaches, laid
// out as the board lays it out; none when every glyph shows whole. The glyphs'
// ink, not the font's line height: WenQuanYi's descent is a pixel deeper than
// IPAPGothic's at 12 px, and none of its Han glyphs reaches into it. A row
// counts where the ink covers half of it or more, as the screen shows it.
int inkRowsBelowRoom(const QString& text, const LabelDesign& d, Language language)
{
    QTextLayout layout(text);
    layout.setFont(labelFont(d, language));
    const QRect inside = insideOf(d);
    layOutWrapped(layout, inside.width(), Qt::AlignLeft, linePitch(d, kLogicalPixels));
    qreal bottom = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            bottom = std::max(bottom, at[i].y() + font.boundingRect(glyphs[i]).bottom());
    }
    return qRound(bottom) - inside.height();
}

// The route map's station names as each language sets them: stacked, one
// character under the other, in the label's width, their ink reaching no lower
// past the label's room than the Japanese name's does by design; or turned,
// the short form's length down the label and its height across it.
class MapStationFit : public ::testing::TestWithParam<Language> {};

TEST_P(MapStationFit, EveryStationFitsItsLabel)
{
    const language::Translator& tr = language::translator(GetParam());
    for (const MapStation& s : mapStations()) {
        const LabelDesign& d = design(s.label);
        if (language::row(GetParam()).mapStations == language::MapStationSetting::Stacked) {
            const QString name = toQString(tr.shown(s.name));
            const int allowed = std::max(0, inkRowsBelowRoom(toQString(s.name), d, Language::Japanese));
            EXPECT_LE(inkRowsBelowRoom(name, d, GetParam()), allowed) << s.name << " " << name.toStdString();
            continue;
        }
        const QString form = toQString(tr.shown(s.name, kRouteMapContext));
        const QRect inside = insideOf(d);
        const QRect ink = QFontMetrics(labelFont(d, GetParam())).tightBoundingRect(form);
        EXPECT_LE(ink.width(), inside.height()) << s.name << " " << form.toStdString();
        EXPECT_LE(ink.height(), inside.width()) << s.name << " " << form.toStdString();
    }
}

TEST(MapStationInk, CountsTheRowsTheGlyphsReachPastTheLabel)
{
    // 三河安城's label has room for 49 rows. At 12 px a line every 12 rows puts
    // the fourth character's ink, which ends two rows below its baseline at 11,
    // down to row 49 exactly; a fifth one 12 rows further.
    const LabelDesign& d = design(Label16);
    ASSERT_EQ(insideOf(d).height(), 49);
    struct Case {
        const char* name;
        Language language;
        int rows;
    };
    const Case cases[] = {
        {"三河安城", Language::Japanese, 0},
        {"三河安城", Language::ChineseSimplified, 0},
        {"三河安城城", Language::Japanese, 12},
        {"三河安城城", Language::ChineseTraditional, 12},
        {"三河", Language::Japanese, -24},
    };
    for (const Case& c : cases)
        EXPECT_EQ(inkRowsBelowRoom(QString::fromUtf8(c.name), d, c.language), c.rows) << c.name;
}

INSTANTIATE_TEST_SUITE_P(EveryCatalogue, MapStationFit, ::testing::ValuesIn(translatedLanguages()), nameOf);

// The route map as the board paints it, one control at a time with its own
// painter, so that the pixels of each are known: each label as it starts, shown.
class MapPieces {
public:
    explicit MapPieces(Language language) : quiet_(startingIn(language)), language_(language) {}

    const Board& board() const { return quiet_.session->form().board(); }

    // Every label, as any may show at some moment; the lines shown at the
    // start, without the bursts of lines that sparkle over a station.
    bool shown(const Drawable& item) const
    {
        return std::holds_alternative<LabelId>(item) || board().visible(std::get<LineId>(item));
    }

    // Where a control may paint.
    QRect rectOf(const Drawable& item)
    {
        if (const LabelId* label = std::get_if<LabelId>(&item))
            return labelPainter(*label).rect();
        return LinePainter(std::get<LineId>(item)).rect();
    }

    // The control painted alone on a transparent board.
    QImage painted(const Drawable& item)
    {
        QImage image(boardWidget().size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        if (const LabelId* label = std::get_if<LabelId>(&item))
            labelPainter(*label).paint(painter, palette(), QRegion(image.rect()));
        else
            LinePainter(std::get<LineId>(item)).paint(painter, palette());
        return image;
    }

    // Where a button stands over the board, while it is shown.
    QRect buttonRect(ButtonId id) const
    {
        const QPushButton* button = boardWidget().button(id);
        return button->isVisibleTo(&boardWidget()) ? button->geometry() : QRect();
    }

    // The pixels of a station's name: those of its label that differ from its background.
    std::vector<QPoint> nameInk(LabelId station)
    {
        const QImage image = painted(station);
        const QColor back = toQColor(board().label(station).backColor, palette());
        const QRect r = image.rect() & rectOf(station);
        std::vector<QPoint> ink;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixelColor(x, y) != back)
                    ink.emplace_back(x, y);
        return ink;
    }

private:
    static Options startingIn(Language language)
    {
        Options options;
        options.language = language;
        return options;
    }

    BoardWidget& boardWidget() const { return quiet_.session->window().boardWidget(); }
    const QPalette& palette() const { return boardWidget().palette(); }

    LabelPainter labelPainter(LabelId id)
    {
        const LabelDesign& d = design(id);
        LabelPainter painter(d, labelFont(d, language_), &boardWidget());
        const std::optional<std::string> sideways = sidewaysCaption(board(), id);
        painter.showSideways(sideways ? std::optional(toQString(*sideways)) : std::nullopt);
        LabelState shown = board().label(id);
        shown.visible = true;
        painter.follow(shown);
        return painter;
    }

    QuietSession quiet_;
    Language language_;
};

// Whether a control paints at a point, or, with `beside`, at one of its eight neighbours too.
bool paintsAt(const QImage& control, QPoint at, bool beside)
{
    const int around = beside ? 1 : 0;
    for (int dy = -around; dy <= around; ++dy)
        for (int dx = -around; dx <= around; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (control.rect().contains(p) && qAlpha(control.pixel(p)) != 0)
                return true;
        }
    return false;
}

// Nothing the board paints above a station's label paints over its name, and
// the icons drawn from labels, as Odawara's castle, and the buttons keep a
// pixel clear of it: a name that runs into an icon reads as covered. The lines
// go as close as the Japanese map has them.
class MapStationClear : public ::testing::TestWithParam<Language> {};

TEST_P(MapStationClear, NoIconCoversOrTouchesAStationsName)
{
    MapPieces pieces(GetParam());
    const std::vector<Drawable> order = bottomFirst();
    int iconsOver = 0;
    int buttonsOver = 0;
    for (const MapStation& s : mapStations()) {
        const std::vector<QPoint> ink = pieces.nameInk(s.label);
        ASSERT_FALSE(ink.empty()) << s.name;
        const QRect near = pieces.rectOf(s.label).adjusted(-1, -1, 1, 1);
        const auto station = std::find(order.begin(), order.end(), Drawable(s.label));
        for (auto over = std::next(station); over != order.end(); ++over) {
            if (!pieces.shown(*over) || !pieces.rectOf(*over).intersects(near))
                continue;
            const bool icon = std::holds_alternative<LabelId>(*over);
            iconsOver += icon ? 1 : 0;
            const QImage painted = pieces.painted(*over);
            const auto covered =
                std::find_if(ink.begin(), ink.end(), [&](QPoint p) { return paintsAt(painted, p, icon); });
            EXPECT_EQ(covered, ink.end())
                << s.name << ": " << std::visit([](auto id) { return design(id).name; }, *over)
                << (icon ? " over or next to" : " over") << " its name at " << covered->x() << "," << covered->y();
        }
        for (int b = 0; b < kButtonCount; ++b) {
            buttonsOver += pieces.buttonRect(static_cast<ButtonId>(b)).intersects(pieces.rectOf(s.label)) ? 1 : 0;
            const QRect button = pieces.buttonRect(static_cast<ButtonId>(b)).adjusted(-1, -1, 1, 1);
            const auto covered = std::find_if(ink.begin(), ink.end(), [&](QPoint p) { return button.contains(p); });
            EXPECT_EQ(covered, ink.end()) << s.name << ": " << buttonDesigns()[b].name << " over or next to its name at "
                                          << covered->x() << "," << covered->y();
        }
    }
    EXPECT_GE(iconsOver, 4) << "the castle's four labels stand over Odawara's";
    // Quit over Atami, Mishima and Shin-Fuji; "choose a train" over Kakegawa; two small ones over Tokyo.
    EXPECT_EQ(buttonsOver, 6);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, MapStationClear, ::testing::ValuesIn(language::offeredLanguages()), nameOf);

TEST(EnglishFit, TheStatusBoardHasTwoLinesAndTheLongestNarrationsTakeThem)
{
    const LabelDesign& board = design(Label6);
    EXPECT_EQ(insideOf(board).size(), QSize(269, 37));
    EXPECT_EQ(labelFont(board, Language::English).pixelSize(), 13);
    // A literal English version of the longest narration needs a third line.
    EXPECT_TRUE(misfit(QStringLiteral("We are now passing near Shinagawa. On the hill to your right, you can see "
                                      "high-class residential houses."),
                       board));
    EXPECT_FALSE(misfit(toQString(en().shown("品川付近　通過。右手の丘には、高級住宅が見えます")), board));
}

TEST(EnglishFit, StationShortFormsAreThreeLetters)
{
    // Three letters each, in the order of the line; none reads as another word.
    const std::array<const char*, 16> kForms = {"TKY", "SYK", "ODW", "ATA", "MIS", "SFJ", "SZK", "KKG",
                                                "HMT", "TYH", "ANJ", "NGY", "GFH", "MBR", "KYT", "OSA"};
    for (std::size_t i = 0; i < kForms.size(); ++i)
        EXPECT_EQ(en().shown(mapStations()[i].name, kRouteMapContext), kForms[i]) << mapStations()[i].name;
}

TEST(EnglishFit, TheMenuBarIsInEnglish)
{
    Options options;
    options.language = Language::English;
    QuietSession quiet(options);
    QStringList titles;
    for (QAction* action : quiet.session->window().menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"Choose a train", "Extras", "Errands", "Colours", "Quit"}));
}

}  // namespace
}  // namespace orvenna::desktop
