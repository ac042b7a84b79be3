#include "animation/sparkles.h"

#include <initializer_list>

#include "board/form.h"

namespace orvenna::animation {

namespace {
using enum LineId;
using enum SparkleGroupId;

std::int16_t& switchOf(Form& form, SparkleGroupId group)
{
    return form.state().sparkleOn[static_cast<std::size_t>(group)];
}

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

template <SparkleGroupId group>
void toggleOf(Form& form)
{
    toggleSparkleGroup(form, group);
}
}  // namespace

void toggleSparkleGroup(Form& form, SparkleGroupId group)
{
    std::int16_t& on = switchOf(form, group);
    on = on == 0 ? 1 : 0;
    for (LineId line : sparkleGroup(group).lines())
        form.board().setVisible(line, on == 1);
    if (group == ShinOsaka)
        form.state().nightSkyPaused = on;
}

void Timer13_Timer(Form& form)
{
    twinkleWaves(form);
    for (std::size_t i = 0; i < kSparkleGroupCount; ++i)
        if (form.state().sparkleOn[i] == 1)
            flicker(form, sparkleGroups()[i]);
}

void registerSparkleHandlers(Handlers& handlers)
{
    handlers.add("Timer13_Timer", Timer13_Timer);
    handlers.add("Label79_Click", toggleOf<Kyoto>);
    handlers.add("Label89_Click", toggleOf<Tokyo>);
    handlers.add("Label39_Click", toggleOf<ShinYokohama>);
    handlers.add("Label128_Click", toggleOf<Odawara>);
    handlers.add("Label57_Click", toggleOf<Atami>);
    handlers.add("Label126_Click", toggleOf<Mishima>);
    handlers.add("Label42_Click", toggleOf<ShinFuji>);
    handlers.add("Label43_Click", toggleOf<ShinFuji>);
    handlers.add("Label44_Click", toggleOf<ShinFuji>);
    handlers.add("Label66_Click", toggleOf<Shizuoka>);
    handlers.add("Label127_Click", toggleOf<Kakegawa>);
    handlers.add("Label46_Click", toggleOf<Hamamatsu>);
    handlers.add("Label48_Click", toggleOf<Hamamatsu>);
    handlers.add("Label84_Click", toggleOf<Toyohashi>);
    handlers.add("Label85_Click", toggleOf<Toyohashi>);
    handlers.add("Label86_Click", toggleOf<Toyohashi>);
    handlers.add("Label87_Click", toggleOf<Toyohashi>);
    handlers.add("Label72_Click", toggleOf<MikawaAnjo>);
    handlers.add("Label73_Click", toggleOf<MikawaAnjo>);
    handlers.add("Label45_Click", toggleOf<Nagoya>);
    handlers.add("Label47_Click", toggleOf<Nagoya>);
    handlers.add("Label6_Click", toggleOf<GifuHashima>);
    handlers.add("Label35_Click", toggleOf<Maibara>);
    handlers.add("Label36_Click", toggleOf<Maibara>);
    handlers.add("Label102_Click", toggleOf<ShinOsaka>);
}

}  // namespace orvenna::animation
