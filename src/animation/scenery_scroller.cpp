#include "animation/scenery_scroller.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "board/form.h"

namespace orvenna::animation {

namespace {
using enum LabelId;

// A group of glyphs that share one step counter (scrollStep[counter]).
struct GlyphGroup {
    double factor;
    double westboundStart;
    double eastboundStart;
};

constexpr std::array<GlyphGroup, 5> kGroups = {{
    {0.5, 9000, 10900},
    {0.5, 8400, 11450},
    {0.5, 8750, 11100},
    {0.8, 8550, 11450},
    {0.8, 8300, 11200},
}};

struct Glyph {
    LabelId label;
    int group;  // index into kGroups and scrollStep
};

// In the order the left edges are set. The girder rides with the building
// westbound and with the group-3 tree eastbound.
constexpr std::array<Glyph, 11> glyphs(bool westbound)
{
    return {{{Label75, 0}, {Label76, 0}, {Label77, 2}, {Label78, 2}, {Label79, 1}, {Label92, 0},
             {Label82, 3}, {Label83, 3}, {Label90, 4}, {Label91, 4}, {Label102, westbound ? 1 : 2}}};
}
constexpr std::array<Glyph, 11> kWestboundGlyphs = glyphs(true);
constexpr std::array<Glyph, 11> kEastboundGlyphs = glyphs(false);

constexpr std::array<LabelId, 11> labelsOf(const std::array<Glyph, 11>& glyphs)
{
    std::array<LabelId, 11> labels{};
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        labels[i] = glyphs[i].label;
    return labels;
}
constexpr std::array<LabelId, 11> kGlyphLabels = labelsOf(kWestboundGlyphs);
static_assert(kGlyphLabels == labelsOf(kEastboundGlyphs));

// The glyph that decides each group's restart, in the order they are tested.
constexpr std::array<Glyph, 5> kWestboundRestarts = {
    {{Label82, 3}, {Label90, 4}, {Label75, 0}, {Label77, 2}, {Label79, 1}}};
constexpr std::array<Glyph, 5> kEastboundRestarts = {
    {{Label82, 3}, {Label75, 0}, {Label77, 2}, {Label79, 1}, {Label90, 4}}};

constexpr float kWestboundRestartLine = 10900;
constexpr float kEastboundRestartLine = 9000;

// A counter stops growing at 32767 rather than wrapping: while the train stands
// the glyphs stay at their starts whatever it holds, and once the train moves a
// full counter lands beyond the restart line and restarts at once. A wrap to
// -32768 would instead draw the glyphs backwards, out from behind the masks.
std::int16_t nextStep(std::int16_t step)
{
    return step == std::numeric_limits<std::int16_t>::max() ? step : add16(step, 1);
}

constexpr double startOf(const Glyph& glyph, bool westbound)
{
    const GlyphGroup& g = kGroups[glyph.group];
    return westbound ? g.westboundStart : g.eastboundStart;
}

// Where each glyph stands while the train does, in the order of the glyphs.
constexpr std::array<float, 11> standingLefts(bool westbound)
{
    std::array<float, 11> lefts{};
    const auto& all = westbound ? kWestboundGlyphs : kEastboundGlyphs;
    for (std::size_t i = 0; i < all.size(); ++i)
        lefts[i] = static_cast<float>(startOf(all[i], westbound));
    return lefts;
}
constexpr std::array<float, 11> kWestboundStanding = standingLefts(true);
constexpr std::array<float, 11> kEastboundStanding = standingLefts(false);

constexpr bool restartsAt(float left, bool westbound)
{
    return westbound ? left > kWestboundRestartLine : left < kEastboundRestartLine;
}

constexpr bool anyRestartsStanding(bool westbound)
{
    const auto& standing = westbound ? kWestboundStanding : kEastboundStanding;
    for (float left : standing)
        if (restartsAt(left, westbound))
            return true;
    return false;
}
static_assert(!anyRestartsStanding(true) && !anyRestartsStanding(false));

constexpr ScrollSteps kFullSteps = [] {
    ScrollSteps full{};
    full.fill(std::numeric_limits<std::int16_t>::max());
    return full;
}();

// Whether every glyph stands at its start. The glyphs and their starts are
// known when this is compiled: each test is one comparison with a constant.
template <bool westbound, std::size_t... i>
bool allStanding(const Board& board, std::index_sequence<i...>)
{
    constexpr const auto& glyphs = westbound ? kWestboundGlyphs : kEastboundGlyphs;
    constexpr const auto& standing = westbound ? kWestboundStanding : kEastboundStanding;
    return ((board.label(glyphs[i].label).left == standing[i]) && ...);
}

// A standing train with full counters sets every glyph to its start: once they
// all stand there, a tick changes nothing, as on most ticks of a day. (A glyph
// at its start is short of the restart line: no counter restarts.)
// Registered with the ticks, so that the form leaves such a tick out unrun.
template <bool westbound>
bool changesNothing(const Form& form)
{
    const JourneyState& s = form.state();
    return s.speedKmh == 0 && std::memcmp(s.scrollStep.data(), kFullSteps.data(), sizeof kFullSteps) == 0 &&
           allStanding<westbound>(form.board(), std::make_index_sequence<kWestboundGlyphs.size()>());
}

template <bool westbound>
void scroll(Form& form)
{
    Board& board = form.board();
    JourneyState& s = form.state();
    for (std::int16_t& step : s.scrollStep)
        step = nextStep(step);

    const double direction = westbound ? 1.0 : -1.0;
    const auto& glyphs = westbound ? kWestboundGlyphs : kEastboundGlyphs;
    std::array<float, glyphs.size()> lefts;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const double travelled = s.speedKmh * kGroups[glyphs[i].group].factor * s.scrollStep[glyphs[i].group];
        lefts[i] = static_cast<float>(startOf(glyphs[i], westbound) + direction * travelled);
    }
    board.setLefts(kGlyphLabels, lefts);

    for (const Glyph& glyph : westbound ? kWestboundRestarts : kEastboundRestarts)
        if (restartsAt(board.label(glyph.label).left, westbound))
            s.scrollStep[glyph.group] = 0;
}
}  // namespace

void Timer9_Timer(Form& form) { scroll<true>(form); }
void Timer10_Timer(Form& form) { scroll<false>(form); }

void registerSceneryScrollerHandlers(Handlers& handlers)
{
    handlers.add(onTimer(TimerId::Timer9), Timer9_Timer, changesNothing<true>);
    handlers.add(onTimer(TimerId::Timer10), Timer10_Timer, changesNothing<false>);
}

}  // namespace orvenna::animation
