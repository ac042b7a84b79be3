/*
 * Prepares what a screen reader says about the board: which label names which, captions without
 * their padding, the speed as a number and the train marker's place. The two naming lookups read
 * one table in opposite directions, so a pair added there serves both. The speed is parsed from
 * the shown caption once its padding is gone.
 */
#include "board/spoken_board.h"

#include <array>
#include <charconv>
#include <utility>

#include "board/board.h"
#include "board/control_roles.h"
#include "board/route_map.h"

namespace orvenna {

namespace {
using enum LabelId;

// Each named label with the label that names it.
constexpr std::array<std::pair<LabelId, LabelId>, 2> kNamedBy = {{
    {roles::clock, Label4},         // 時間
    {roles::speedNumber, Label30},  // 速度
}};

constexpr std::string_view kIdeographicSpace = "\u3000";
}  // namespace

bool ticksEverySecond(LabelId label) { return label == roles::clock || label == roles::speedNumber; }

std::optional<LabelId> namingLabelOf(LabelId label)
{
    for (const auto& [named, naming] : kNamedBy)
        if (named == label)
            return naming;
    return std::nullopt;
}

std::optional<LabelId> labelNamedBy(LabelId label)
{
    for (const auto& [named, naming] : kNamedBy)
        if (naming == label)
            return named;
    return std::nullopt;
}

std::string spokenText(std::string_view caption)
{
    std::string out;
    bool space = false;
    for (std::size_t i = 0; i < caption.size();) {
        if (caption[i] == ' ') {
            space = true;
            ++i;
        } else if (caption.substr(i, kIdeographicSpace.size()) == kIdeographicSpace) {
            space = true;
            // Steps over all the bytes of the encoded space at once. Other characters of several
            // bytes are copied byte by byte and come out unchanged.
            i += kIdeographicSpace.size();
        } else {
            // A space is only noted when met and written before the next other character, so runs
            // at either end vanish: "  1  2 " gives "1 2".
            if (space && !out.empty())
                out += ' ';
            space = false;
            out += caption[i++];
        }
    }
    return out;
}

int gaugeKmh(const Board& board)
{
    int kmh = 0;
    const std::string number = spokenText(board.label(roles::speedNumber).caption);
    // from_chars does not skip leading white space, so the padding had to go first. A caption that
    // does not start with a number leaves kmh at 0.
    std::from_chars(number.data(), number.data() + number.size(), kmh);
    return kmh;
}

std::string markerName(const Board& board)
{
    const std::string place = markerPlace(board);
    if (place.empty())
        return {};
    return board.translator().fill("列車：{place}", {{"place", place}});
}

}  // namespace orvenna
