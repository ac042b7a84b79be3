// Every English text measured with the board's own fonts in the place where it
// is shown: the window keeps its size and layout in every language.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMenuBar>
#include <QPushButton>
#include <QTextLayout>
#include <map>
#include <set>

#include "board/button_help.h"
#include "board/catalogue.h"
#include "board/route_map.h"
#include "desktop/board_widget.h"
#include "desktop/fonts.h"
#include "desktop/label_painter.h"
#include "desktop/main_window.h"
#include "desktop/qt_text.h"
#include "journey/trains.h"
#include "language/translator.h"
#include "quiet_session.h"

namespace orvenna::desktop {
namespace {

using language::Language;
using enum LabelId;

const language::Translator& en() { return language::translator(Language::English); }

QRect insideOf(const LabelDesign& d)
{
    const int x = toPixels(static_cast<float>(d.left));
    const int y = toPixels(static_cast<float>(d.top));
    const QRect box(x, y, toPixels(static_cast<float>(d.left + d.width)) - x,
                    toPixels(static_cast<float>(d.top + d.height)) - y);
    return d.border == Border::None ? box : box.adjusted(1, 1, -1, -1);
}

// Why a text does not fit a wrapped label, or nothing when it fits: it takes
// more lines than the label has room for, or a word is broken.
std::optional<std::string> misfit(const QString& text, const LabelDesign& d)
{
    const QFont font = labelFont(d);
    const QRect inside = insideOf(d);
    const int pitch = linePitch(font);
    QTextLayout layout(text, font);
    layOutWrapped(layout, inside.width(), Qt::AlignLeft, pitch);
    const int room = std::max(1, (inside.height() + pitch - QFontMetrics(font).height()) / pitch);
    if (layout.lineCount() > room)
        return std::to_string(layout.lineCount()) + " lines in room for " + std::to_string(room);
    for (int i = 0; i + 1 < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int end = line.textStart() + line.textLength();
        if (end < text.size() && !text[end - 1].isSpace() && !text[end].isSpace() && text[end - 1] != u'-')
            return "a word broken at \"" + text.left(end).toStdString() + "\"";
    }
    return std::nullopt;
}

// Room to the right of each auto-size label that has words, up to the next
// thing on the board: the label grows with its caption.
const std::map<LabelId, int> kAutoSizeRoom = {
    {Label4, 31},   // up to the clock
    {Label30, 28},  // up to the gauge
    {Label32, 225}, // up to the window's edge
    {Label67, 54},  // up to "200"
    {Label68, 54},
};

// The texts of the catalogue that are not shown on the board's status line,
// and where the others go.
struct Places {
    std::map<std::string, std::vector<LabelId>> labels;  // design captions and the headers
    std::set<std::string> elsewhere;                     // menus, buttons, tooltips, screen readers
};

Places places()
{
    Places p;
    for (int i = 0; i < kLabelCount; ++i) {
        const LabelDesign& d = labelDesigns()[i];
        if (!d.caption.empty())
            p.labels[std::string(d.caption)].push_back(static_cast<LabelId>(i));
        p.elsewhere.insert(std::string(d.tooltip));
    }
    for (const journey::Train& t : journey::trains()) {
        p.labels[std::string(t.name)].push_back(Label20);
        p.labels[std::string(t.times)].push_back(Label21);
    }
    for (const MenuDesign& d : menuDesigns())
        p.elsewhere.insert(std::string(d.caption));
    for (int i = 0; i < kButtonCount; ++i) {
        p.elsewhere.insert(std::string(design(static_cast<ButtonId>(i)).caption));
        p.elsewhere.insert(std::string(buttonHelp(static_cast<ButtonId>(i)).name));
        p.elsewhere.insert(std::string(buttonHelp(static_cast<ButtonId>(i)).tooltip));
    }
    p.elsewhere.insert("{station}駅");
    p.elsewhere.insert("{from}と{to}の間");
    return p;
}

// A text as the board can show it: a pattern once with each station.
std::vector<QString> instances(const std::string& msgid)
{
    if (!language::hasPlaceholder(msgid))
        return {toQString(en().shown(msgid))};
    std::vector<QString> all;
    for (const MapStation& s : mapStations())
        all.push_back(toQString(en().shown(language::fill(msgid, {{"station", s.name}, {"time", "23:59:59"}}))));
    return all;
}

TEST(EnglishFit, EveryTextFitsItsLabel)
{
    const Places p = places();
    int statusTexts = 0;
    for (const language::PoEntry& e : en().entries()) {
        if (!e.msgctxt.empty() || p.elsewhere.contains(e.msgid))
            continue;
        auto where = p.labels.find(e.msgid);
        std::vector<LabelId> labels = where == p.labels.end() ? std::vector<LabelId>{Label6} : where->second;
        if (where == p.labels.end())
            ++statusTexts;
        for (LabelId id : labels) {
            if (isMapStation(id))
                continue;  // drawn by their route-map forms
            const LabelDesign& d = design(id);
            for (const QString& text : instances(e.msgid)) {
                if (d.autoSize) {
                    ASSERT_TRUE(kAutoSizeRoom.contains(id)) << d.name;
                    EXPECT_LE(QFontMetrics(labelFont(d)).horizontalAdvance(text), kAutoSizeRoom.at(id))
                        << d.name << ": " << text.toStdString();
                } else if (auto why = misfit(text, d)) {
                    ADD_FAILURE() << d.name << ": \"" << text.toStdString() << "\": " << *why;
                }
            }
        }
    }
    EXPECT_GT(statusTexts, 250) << "the narrations were measured";
}

TEST(EnglishFit, TheStatusBoardHasTwoLinesAndTheLongestNarrationsTakeThem)
{
    const LabelDesign& board = design(Label6);
    EXPECT_EQ(insideOf(board).size(), QSize(269, 37));
    EXPECT_EQ(labelFont(board).pixelSize(), 13);
    // A literal English version of the longest narration needs a third line.
    EXPECT_TRUE(misfit(QStringLiteral("We are now passing near Shinagawa. On the hill to your right, you can see "
                                      "high-class residential houses."),
                       board));
    EXPECT_FALSE(misfit(toQString(en().shown("品川付近　通過。右手の丘には、高級住宅が見えます")), board));
}

TEST(EnglishFit, StationShortFormsFitTheirLabelsSideways)
{
    for (const MapStation& s : mapStations()) {
        const LabelDesign& d = design(s.label);
        const QString form = toQString(en().shown(s.name, kRouteMapContext));
        const QFontMetrics metrics(labelFont(d));
        const QRect inside = insideOf(d);
        const QRect ink = metrics.tightBoundingRect(form);
        EXPECT_LE(ink.width(), inside.height()) << s.name << " " << form.toStdString();
        EXPECT_LE(ink.height(), inside.width()) << s.name << " " << form.toStdString();
    }
}

TEST(EnglishFit, MenuBarAndButtonsHoldTheirEnglishCaptions)
{
    Options options;
    options.language = Language::English;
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
        if (button->text().isEmpty())
            continue;
        const int text = button->fontMetrics().horizontalAdvance(button->text());
        EXPECT_LE(text + 8, button->width()) << button->text().toStdString();
    }
    EXPECT_EQ(window.boardWidget().size(), QSize(748, 145));
}

}  // namespace
}  // namespace orvenna::desktop
