#include "trace/trace_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "board/catalogue.h"
#include "board/change_recorder.h"
#include "platform/raise_error.h"
#include "trace/single_number.h"

namespace orvenna {

// The trace is written by hand rather than through a JSON library: a simulated
// day writes hundreds of thousands of lines, and building a document per line would
// dominate the run.
namespace {
constexpr std::array<int, 6> kControlsOfKind = {1, kLabelCount, kLineCount, kButtonCount, kMenuCount, kTimerCount};
constexpr int kPropertyCount = 8;

// The number of each kind's first control, counting all controls in kind order.
constexpr std::array<int, 6> kFirstOfKind = [] {
    std::array<int, 6> first{};
    for (std::size_t k = 1; k < first.size(); ++k)
        first[k] = first[k - 1] + kControlsOfKind[k - 1];
    return first;
}();

int keyNumber(PropertyKey key)
{
    return (kFirstOfKind[static_cast<std::size_t>(key.control.kind)] + key.control.index) * kPropertyCount +
           static_cast<int>(key.property);
}

// The most bytes of a key's text below, so that a record's bound needs no look-up.
constexpr std::size_t kKeyRoom = 48;

// "Label75.Left": for every control and property, made once: the names need no escapes.
const std::vector<std::string>& keyTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        for (std::size_t k = 0; k < kControlsOfKind.size(); ++k)
            for (int i = 0; i < kControlsOfKind[k]; ++i)
                for (int p = 0; p < kPropertyCount; ++p) {
                    all.push_back('"' +
                                  std::string(controlName({static_cast<ControlKind>(k), static_cast<std::uint8_t>(i)})) +
                                  '.' + std::string(propertyName(static_cast<Property>(p))) + "\":");
                    if (all.back().size() > kKeyRoom)
                        raiseError(std::logic_error("a control's name is too long for a trace key: " + all.back()));
                }
        return all;
    }();
    return texts;
}

// Room for anything but texts and the line's keys: a number, a colour, punctuation.
constexpr std::size_t kValueRoom = 32;
constexpr std::size_t kLineRoom = 96;

constexpr std::size_t textRoom(std::size_t length)
{
    return 2 + 6 * length;  // quotes, and "\u0000" at worst for each byte
}

// The bytes a JSON string cannot hold as they are: control characters, quote
// and backslash.
constexpr std::array<bool, 256> kEscaped = [] {
    std::array<bool, 256> escaped{};
    for (int c = 0; c < 0x20; ++c)
        escaped[static_cast<std::size_t>(c)] = true;
    escaped['"'] = true;
    escaped['\\'] = true;
    return escaped;
}();

bool needsEscape(char c)
{
    return kEscaped[static_cast<unsigned char>(c)];
}

char* writeRaw(char* out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char* writeString(char* out, std::string_view text)
{
    *out++ = '"';
    // Names and most captions need no escapes: copy up to the first that does.
    const auto plain = std::find_if(text.begin(), text.end(), needsEscape);
    out = writeRaw(out, text.substr(0, static_cast<std::size_t>(plain - text.begin())));
    for (char c : text.substr(static_cast<std::size_t>(plain - text.begin()))) {
        switch (c) {
        case '"': out = writeRaw(out, "\\\""); break;
        case '\\': out = writeRaw(out, "\\\\"); break;
        case '\n': out = writeRaw(out, "\\n"); break;
        case '\t': out = writeRaw(out, "\\t"); break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out = writeRaw(out, escaped);
            } else {
                *out++ = c;
            }
        }
    }
    *out++ = '"';
    return out;
}

// A handler's or a state field's name, quoted: the program's own identifiers
// ("Timer9_Timer", "scrollStep1", "sparkleOn[3]"), made of the controls' design
// names as the keys above are, which need no escapes. Copied without testing
// each byte for one: that test was 5 % of the writers' instructions.
char* writeName(char* out, std::string_view name)
{
    *out++ = '"';
    out = writeRaw(out, name);
    *out++ = '"';
    return out;
}

// hh:mm:ss.mmm
char* writeTimeOfDay(char* out, std::uint32_t ms)
{
    const auto two = [&out](std::uint32_t n) {
        *out++ = static_cast<char>('0' + n / 10);
        *out++ = static_cast<char>('0' + n % 10);
    };
    two(ms / 3'600'000);
    *out++ = ':';
    two(ms / 60'000 % 60);
    *out++ = ':';
    two(ms / 1000 % 60);
    *out++ = '.';
    const std::uint32_t milli = ms % 1000;
    *out++ = static_cast<char>('0' + milli / 100);
    two(milli % 100);
    return out;
}

// A number, a flag or a colour; a text is written as textRoom says.
std::size_t roomOf(const PropertyValue& value)
{
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr ? textRoom(text->size()) : kValueRoom;
}

std::size_t roomOf(const StateValue& value)
{
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr ? textRoom(text->size()) : kValueRoom;
}

std::size_t roomOf(const ChangeRecorder::WrittenChange& c)
{
    return c.tag == ChangeRecorder::tagOf<std::string>() ? textRoom(textAt(c.after).size()) : kValueRoom;
}

std::size_t roomOf(const PropertyChange& c)
{
    return roomOf(c.after);
}

char* writeFlag(char* out, bool flag)
{
    return writeRaw(out, flag ? "true" : "false");
}

char* writeColour(char* out, Colour colour)
{
    return writeString(out, toString(colour));
}

char* writeValue(char* out, const PropertyValue& value)
{
    // Tested in the order of how often they come, rather than visited.
    if (const auto* number = std::get_if<float>(&value))
        return writeSingleNumber(out, *number);
    if (const auto* flag = std::get_if<bool>(&value))
        return writeFlag(out, *flag);
    if (const auto* colour = std::get_if<Colour>(&value))
        return writeColour(out, *colour);
    return writeString(out, std::get<std::string>(value));
}

char* writeValue(char* out, const StateValue& value)
{
    if (const auto* integer = std::get_if<std::int16_t>(&value))
        return std::to_chars(out, out + kValueRoom, *integer).ptr;
    if (const auto* colour = std::get_if<Colour>(&value))
        return writeColour(out, *colour);
    return writeString(out, std::get<std::string>(value));
}

// A property's value after the run, as a HandlerRun gives it and as the
// writes of a recorded run keep it.
char* writeValue(char* out, const PropertyChange& c)
{
    return writeValue(out, c.after);
}

char* writeValue(char* out, const ChangeRecorder::WrittenChange& c)
{
    switch (c.tag) {
    case ChangeRecorder::tagOf<bool>(): return writeFlag(out, valueAt<bool>(c.after));
    case ChangeRecorder::tagOf<float>(): return writeSingleNumber(out, valueAt<float>(c.after));
    case ChangeRecorder::tagOf<Colour>(): return writeColour(out, valueAt<Colour>(c.after));
    default: return writeString(out, textAt(c.after));
    }
}

char* writeEffect(char* out, const Effect& e)
{
    switch (e.kind) {
    case Effect::Kind::Sound:
        out = writeRaw(out, "{\"sound\":");
        out = writeString(out, e.text);
        break;
    case Effect::Kind::MessageBox:
        out = writeRaw(out, "{\"msgbox\":");
        out = writeString(out, e.text);
        break;
    case Effect::Kind::ColourAnswer:
        out = writeRaw(out, "{\"colour\":");
        out = e.colour ? writeColour(out, *e.colour) : writeString(out, "cancel");
        break;
    case Effect::Kind::Quit: out = writeRaw(out, "{\"quit\":true"); break;
    }
    *out++ = '}';
    return out;
}

// A run's line, whether its properties' changes are described
// (PropertyChange) or still where the recorder wrote them (WrittenChange).
template <class Change>
struct Line {
    const platform::LocalTime& began;
    int day;
    std::string_view handler;
    std::span<const Change> set;
    std::span<const StateChange> state;
    std::span<const Effect> fx;

    std::size_t bound() const
    {
        std::size_t most = kLineRoom + textRoom(handler.size());
        for (const Change& c : set)
            most += 1 + kKeyRoom + roomOf(c);
        for (const StateChange& c : state)
            most += 2 + textRoom(c.field.size()) + roomOf(c.value);
        for (const Effect& e : fx)
            most += 16 + kValueRoom + textRoom(e.text.size());
        return most;
    }

    char* write(char* out) const
    {
        out = writeRaw(out, "{\"t\":\"");
        out = writeTimeOfDay(out, static_cast<std::uint32_t>(
                                      ((began.hour * 60 + began.minute) * 60 + began.second) * 1000 + began.millisecond));
        out = writeRaw(out, "\",\"d\":");
        out = std::to_chars(out, out + kValueRoom, day).ptr;
        out = writeRaw(out, ",\"h\":");
        out = writeName(out, handler);

        out = writeRaw(out, ",\"set\":{");
        const std::vector<std::string>& keys = keyTexts();
        for (std::size_t i = 0; i < set.size(); ++i) {
            if (i > 0)
                *out++ = ',';
            out = writeRaw(out, keys[static_cast<std::size_t>(keyNumber(set[i].key))]);
            out = writeValue(out, set[i]);
        }
        out = writeRaw(out, "},\"state\":{");
        for (std::size_t i = 0; i < state.size(); ++i) {
            if (i > 0)
                *out++ = ',';
            out = writeName(out, state[i].field);
            *out++ = ':';
            out = writeValue(out, state[i].value);
        }
        out = writeRaw(out, "},\"fx\":[");
        for (std::size_t i = 0; i < fx.size(); ++i) {
            if (i > 0)
                *out++ = ',';
            out = writeEffect(out, fx[i]);
        }
        return writeRaw(out, "]}");
    }
};

Line<PropertyChange> lineOf(const HandlerRun& run, int day)
{
    return {run.beganLocal, day, run.handler, run.set, run.state, run.fx};
}
}  // namespace

std::size_t traceLineBound(const HandlerRun& run)
{
    return lineOf(run, 0).bound();
}

char* writeTraceLine(char* out, const HandlerRun& run, int day)
{
    return lineOf(run, day).write(out);
}

void appendTraceLine(std::string& out, const HandlerRun& run, int day)
{
    const std::size_t start = out.size();
    out.resize(start + traceLineBound(run));
    out.resize(static_cast<std::size_t>(writeTraceLine(out.data() + start, run, day) - out.data()));
}

bool RecordedLine::compare(const RecordedRun& run)
{
    ChangeRecorder::changesOf(run.writes, written_);
    stateChangesOf(run.states, state_);
    return !written_.empty() || !state_.empty() || !run.fx.empty();
}

std::size_t RecordedLine::bound(const RecordedRun& run) const
{
    return Line<ChangeRecorder::WrittenChange>{run.beganLocal, 0, run.handler, written_, state_, run.fx}.bound();
}

char* RecordedLine::write(char* out, const RecordedRun& run, int day) const
{
    return Line<ChangeRecorder::WrittenChange>{run.beganLocal, day, run.handler, written_, state_, run.fx}.write(out);
}

}  // namespace orvenna
