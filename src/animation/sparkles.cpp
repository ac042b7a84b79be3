/*
 * Switches the stations' sparkles on and off and makes them flicker. A click on a landmark label
 * goes through flipSwitch to toggleSparkleGroup, which stores 1 or 0 in the form's sparkleOn and
 * shows or hides the group's lines. On each tick, Timer13_Timer reads those switches and passes
 * the groups that are on to flicker, which picks the routine for three or four lines. The two
 * paths meet only in sparkleOn and in the visibility of the lines.
 */
#include "animation/sparkles.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "board/form.h"

namespace orvenna::animation {

namespace {
using enum LineId;
using enum SparkleGroupId;

// Returns a reference into the form's state, so that toggleSparkleGroup can write through it.
std::int16_t& switchOf(Form& form, SparkleGroupId group)
{
    return form.state().sparkleOn[static_cast<std::size_t>(group)];
}

// The waves have no switch: they take three draws on every tick, before any group draws.
void twinkleWaves(Form& form)
{
    Board& board = form.board();
    board.setVisible(Line1, form.random() <= 0.5f);
    board.setVisible(Line2, form.random() <= 0.5f);
    board.setVisible(Line3, form.random() > 0.5f);
}

// Both numbers of a two-draw step are drawn, even when the first already fails.
struct TwoDraws {
    float r, s;
};
TwoDraws drawTwo(Form& form)
{
    // Two statements fix the order of the draws: r is the earlier one. As two arguments of one
    // call their order would be left to the compiler.
    const float r = form.random();
    const float s = form.random();
    return {r, s};
}

void setLines(Board& board, std::initializer_list<LineId> lines, bool visible)
{
    for (LineId line : lines)
        board.setVisible(line, visible);
}

// Each step overrides the ones before it; a line no step touches keeps its state.
void flickerThreeLines(Form& form, LineId a, LineId b, LineId c)
{
    // If all four steps apply, all lines come on, then c goes off, then a goes off, and at last b
    // goes off and c comes on: only c is left showing. Six numbers are drawn whichever steps
    // apply.
    Board& board = form.board();
    if (form.random() > 0.9f)
        setLines(board, {a, b, c}, true);
    if (const auto [r, s] = drawTwo(form); r < 0.9f && s > 0.7f) {
        setLines(board, {a}, true);
        setLines(board, {c}, false);
    }
    if (const auto [r, s] = drawTwo(form); r < 0.7f && s > 0.3f) {
        setLines(board, {a}, false);
        setLines(board, {b}, true);
    }
    if (form.random() < 0.3f) {
        setLines(board, {b}, false);
        setLines(board, {c}, true);
    }
}

void flickerFourLines(Form& form, LineId a, LineId b, LineId c, LineId d)
{
    // Works like the three-line flicker with four draws. If all three steps apply, a and c come
    // on, then b replaces a, and at last d replaces b and c.
    Board& board = form.board();
    if (form.random() > 0.7f) {
        setLines(board, {a, c}, true);
        setLines(board, {d}, false);
    }
    if (const auto [r, s] = drawTwo(form); r < 0.7f && s > 0.3f) {
        setLines(board, {a}, false);
        setLines(board, {b, c}, true);
    }
    if (form.random() < 0.3f) {
        setLines(board, {b, c}, false);
        setLines(board, {d}, true);
    }
}

void flicker(Form& form, const SparkleGroup& group)
{
    const auto& l = group.slots;
    if (group.pattern == SparklePattern::FourLine)
        flickerFourLines(form, l[0], l[1], l[2], l[3]);
    else
        flickerThreeLines(form, l[0], l[1], l[2]);
}

// The labels whose click switches a group's sparkle on or off.
struct SparkleSwitch {
    LabelId label;
    SparkleGroupId group;
};

// A group may have several labels, and each flips the same switch: a click on Label84 and then one
// on Label85 turn Toyohashi on and off again.
constexpr std::array kSparkleSwitches = {
    SparkleSwitch{LabelId::Label79, Kyoto},        SparkleSwitch{LabelId::Label89, Tokyo},
    SparkleSwitch{LabelId::Label39, ShinYokohama}, SparkleSwitch{LabelId::Label128, Odawara},
    SparkleSwitch{LabelId::Label57, Atami},        SparkleSwitch{LabelId::Label126, Mishima},
    SparkleSwitch{LabelId::Label42, ShinFuji},     SparkleSwitch{LabelId::Label43, ShinFuji},
    SparkleSwitch{LabelId::Label44, ShinFuji},     SparkleSwitch{LabelId::Label66, Shizuoka},
    SparkleSwitch{LabelId::Label127, Kakegawa},    SparkleSwitch{LabelId::Label46, Hamamatsu},
    SparkleSwitch{LabelId::Label48, Hamamatsu},    SparkleSwitch{LabelId::Label84, Toyohashi},
    SparkleSwitch{LabelId::Label85, Toyohashi},    SparkleSwitch{LabelId::Label86, Toyohashi},
    SparkleSwitch{LabelId::Label87, Toyohashi},    SparkleSwitch{LabelId::Label72, MikawaAnjo},
    SparkleSwitch{LabelId::Label73, MikawaAnjo},   SparkleSwitch{LabelId::Label45, Nagoya},
    SparkleSwitch{LabelId::Label47, Nagoya},       SparkleSwitch{LabelId::Label6, GifuHashima},
    SparkleSwitch{LabelId::Label35, Maibara},      SparkleSwitch{LabelId::Label36, Maibara},
    SparkleSwitch{LabelId::Label102, ShinOsaka},
};

void flipSwitch(Form& form, const SparkleSwitch& row) { toggleSparkleGroup(form, row.group); }
}  // namespace

void toggleSparkleGroup(Form& form, SparkleGroupId group)
{
    std::int16_t& on = switchOf(form, group);
    on = on == 0 ? 1 : 0;
    // All lines are set alike, whatever pattern the last flicker left, so a group that is switched
    // off leaves no line showing.
    for (LineId line : sparkleGroup(group).lines())
        form.board().setVisible(line, on == 1);
    if (group == ShinOsaka)
        form.state().nightSkyPaused = on;
}

void Timer13_Timer(Form& form)
{
    twinkleWaves(form);
    for (std::size_t i = 0; i < kSparkleGroupCount; ++i)
        if (std::as_const(form).state().sparkleOn[i] == 1)
            flicker(form, sparkleGroups()[i]);
}

void registerSparkleHandlers(Handlers& handlers)
{
    handlers.add(onTimer(TimerId::Timer13), Timer13_Timer);
    handlers.addRows(kSparkleSwitches, [](const SparkleSwitch& row) { return onClick(row.label); }, flipSwitch);
}

}  // namespace orvenna::animation
