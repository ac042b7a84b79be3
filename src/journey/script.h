#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "journey/cue.h"

namespace orvenna::journey {

// A cue in a train's table: its window and where its steps lie among the table's.
struct CueRow {
    Window window;
    std::uint16_t firstStep;
    std::uint16_t stepCount;
};

// A train's cue table made at compile time: every cue's steps one after the
// other, and every text once. It holds no pointers, so it stays in the
// program's read-only data and is read in place.
template <std::size_t CueCount, std::size_t StepCount, std::size_t TextSize>
struct PackedScript {
    std::array<CueRow, CueCount> cues{};
    std::array<Step, StepCount> steps{};
    std::array<char, TextSize> texts{};
};

// A view of a train's cue table, in the order of its windows.
class Script {
public:
    template <std::size_t C, std::size_t S, std::size_t T>
    constexpr Script(const PackedScript<C, S, T>& table)
        : cues_(table.cues), steps_(table.steps), texts_(table.texts.data(), T)
    {
    }

    constexpr std::size_t size() const { return cues_.size(); }
    constexpr const CueRow* data() const { return cues_.data(); }
    constexpr const CueRow* begin() const { return cues_.data(); }
    constexpr const CueRow* end() const { return cues_.data() + cues_.size(); }
    constexpr const CueRow& operator[](std::size_t i) const { return cues_[i]; }
    constexpr const CueRow& front() const { return cues_.front(); }
    constexpr const CueRow& back() const { return cues_.back(); }

    constexpr StepsView steps(const CueRow& cue) const { return {steps_.subspan(cue.firstStep, cue.stepCount), texts_}; }

private:
    std::span<const CueRow> cues_;
    std::span<const Step> steps_;
    std::string_view texts_;
};

// The cue whose window contains the minute, if any.
const CueRow* findCue(const Script& script, std::int16_t minute);

namespace packing {
struct Sizes {
    std::size_t cues = 0;
    std::size_t steps = 0;
    std::size_t texts = 0;
};

// The texts of a table, each kept once.
class TextStore {
public:
    constexpr Text keep(std::string_view text)
    {
        for (const Text& k : kept_)
            if (k.size == text.size() && view(k) == text)
                return k;
        const Text t = appendText(chars_, text);
        kept_.push_back(t);
        return t;
    }
    constexpr const std::vector<char>& chars() const { return chars_; }

private:
    constexpr std::string_view view(Text t) const { return {chars_.data() + t.offset, t.size}; }

    std::vector<char> chars_;
    std::vector<Text> kept_;
};

// The cues' steps one after the other, their texts kept in "texts".
constexpr std::vector<Step> flatten(const std::vector<Cue>& cues, TextStore& texts)
{
    std::vector<Step> all;
    for (const Cue& c : cues)
        for (Step step : c.steps.list()) {
            forEachText(step, [&](Text& t) { t = texts.keep(c.steps.texts().substr(t.offset, t.size)); });
            all.push_back(step);
        }
    return all;
}

template <std::vector<Cue> (*written)()>
constexpr Sizes sizesOf()
{
    const std::vector<Cue> cues = written();
    TextStore texts;
    const std::size_t steps = flatten(cues, texts).size();
    return {cues.size(), steps, texts.chars().size()};
}
}  // namespace packing

// The table of the cues "written" returns, made at compile time.
template <std::vector<Cue> (*written)()>
consteval auto packScript()
{
    constexpr packing::Sizes sizes = packing::sizesOf<written>();
    PackedScript<sizes.cues, sizes.steps, sizes.texts> table;
    const std::vector<Cue> cues = written();
    packing::TextStore store;
    const std::vector<Step> steps = packing::flatten(cues, store);
    const std::vector<char>& texts = store.chars();
    std::size_t first = 0;
    for (std::size_t i = 0; i < cues.size(); ++i) {
        const std::size_t count = cues[i].steps.list().size();
        table.cues[i] = {cues[i].window, static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(count)};
        first += count;
    }
    for (std::size_t i = 0; i < steps.size(); ++i)
        table.steps[i] = steps[i];
    for (std::size_t i = 0; i < texts.size(); ++i)
        table.texts[i] = texts[i];
    return table;
}

}  // namespace orvenna::journey
