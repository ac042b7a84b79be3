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
enum class Tag : std::uint8_t { Bool, Float, Colour, Text, Integer };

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

// Reading them back.
template <class T>
T take(const char*& record)
{
    const T value = valueAt<T>(record);
    record += sizeof value;
    return value;
}

std::string_view takeText(const char*& record)
{
    const auto length = take<std::uint32_t>(record);
    const std::string_view text(record, length);
    record += length;
    return text;
}

Colour colourOf(std::uint32_t raw)
{
    return (raw & 0x80000000u) != 0 ? Colour::system(static_cast<SystemColour>(raw & 0xFFu)) : Colour::rgb(raw);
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

char* writeValue(char* out, const char*& record)
{
    switch (take<Tag>(record)) {
    case Tag::Bool: return writeRaw(out, take<std::uint8_t>(record) != 0 ? "true" : "false");
    case Tag::Float: return writeSingleNumber(out, take<float>(record));
    case Tag::Colour: return writeString(out, toString(colourOf(take<std::uint32_t>(record))));
    case Tag::Text: return writeString(out, takeText(record));
    case Tag::Integer: return std::to_chars(out, out + kValueRoom, take<std::int16_t>(record)).ptr;
    }
    return out;
}

char* writeEffect(char* out, const char*& record)
{
    switch (take<Effect::Kind>(record)) {
    case Effect::Kind::Sound:
        out = writeRaw(out, "{\"sound\":");
        out = writeString(out, takeText(record));
        break;
    case Effect::Kind::MessageBox:
        out = writeRaw(out, "{\"msgbox\":");
        out = writeString(out, takeText(record));
        break;
    case Effect::Kind::ColourAnswer:
        out = writeRaw(out, "{\"colour\":");
        out = take<std::uint8_t>(record) != 0 ? writeValue(out, record) : writeString(out, "cancel");
        break;
    case Effect::Kind::Quit: out = writeRaw(out, "{\"quit\":true"); break;
    }
    *out++ = '}';
    return out;
}

template <class T, class Variant>
struct IsAlternative;
template <class T, class... Ts>
struct IsAlternative<T, std::variant<Ts...>> : std::bool_constant<(std::is_same_v<T, Ts> || ...)> {};

// The value if it is a T; nothing if not, or if the variant cannot hold one.
template <class T, class Variant>
const T* valueIf(const Variant& value)
{
    if constexpr (IsAlternative<T, Variant>::value)
        return std::get_if<T>(&value);
    else
        return nullptr;
}

// Writes a record into room made for it.
struct Cursor {
    char* at;

    template <class T>
    void put(T value)
    {
        std::memcpy(at, &value, sizeof value);
        at += sizeof value;
    }

    void put(std::string_view bytes)
    {
        std::memcpy(at, bytes.data(), bytes.size());
        at += bytes.size();
    }

    std::size_t putText(std::string_view text)
    {
        put(static_cast<std::uint32_t>(text.size()));
        put(text);
        return textRoom(text.size());
    }

    template <class Value>
    std::size_t putValue(const Value& value)
    {
        // Tested in the order of how often they come, rather than visited.
        if (const auto* number = valueIf<float>(value)) {
            put(Tag::Float);
            put(*number);
        } else if (const auto* flag = valueIf<bool>(value)) {
            put(Tag::Bool);
            put(static_cast<std::uint8_t>(*flag));
        } else if (const auto* integer = valueIf<std::int16_t>(value)) {
            put(Tag::Integer);
            put(*integer);
        } else if (const auto* colour = valueIf<Colour>(value)) {
            put(Tag::Colour);
            put(colour->raw());
        } else {
            put(Tag::Text);
            return putText(std::get<std::string>(value));
        }
        return kValueRoom;
    }
};

// The most bytes a value takes in a record: its tag, a number or a text.
template <class Value>
std::size_t recordedSize(const Value& value)
{
    const auto* text = std::get_if<std::string>(&value);
    return 1 + 4 + (text != nullptr ? text->size() : 0);
}

// A property's value after the run, as a HandlerRun gives it and as a
// recorded run keeps it: the room it takes in a record, and writing it there.
std::size_t afterSize(const PropertyChange& c)
{
    return recordedSize(c.after);
}

std::size_t putAfter(Cursor& w, const PropertyChange& c)
{
    return w.putValue(c.after);
}

std::size_t afterSize(const ChangeRecorder::WrittenChange& c)
{
    return 1 + 4 + (c.tag == ChangeRecorder::tagOf<std::string>() ? textAt(c.after).size() : 0);
}

std::size_t putAfter(Cursor& w, const ChangeRecorder::WrittenChange& c)
{
    switch (c.tag) {
    case ChangeRecorder::tagOf<bool>():
        w.put(Tag::Bool);
        w.put(static_cast<std::uint8_t>(valueAt<bool>(c.after)));
        return kValueRoom;
    case ChangeRecorder::tagOf<float>():
        w.put(Tag::Float);
        w.put(valueAt<float>(c.after));
        return kValueRoom;
    case ChangeRecorder::tagOf<Colour>():
        w.put(Tag::Colour);
        w.put(valueAt<Colour>(c.after).raw());
        return kValueRoom;
    default: w.put(Tag::Text); return w.putText(textAt(c.after));
    }
}
}  // namespace

void TraceRecords::append(const HandlerRun& run, int day)
{
    appendRun(run.beganLocal, day, run.handler, run.set, run.state, run.fx);
}

bool TraceRecords::append(const RecordedRun& run, int day)
{
    ChangeRecorder::changesOf(run.writes, written_);
    stateChangesOf(run.states, state_);
    if (written_.empty() && state_.empty() && run.fx.empty())
        return false;
    appendRun(run.beganLocal, day, run.handler, written_, state_, run.fx);
    return true;
}

template <class Changes>
void TraceRecords::appendRun(const platform::LocalTime& t, int day, std::string_view handler, const Changes& set,
                             std::span<const StateChange> state, std::span<const Effect> fx)
{
    std::size_t most = 4 + 4 + 4 + 4 + handler.size() + 3 * 4;
    for (const auto& c : set)
        most += 2 + afterSize(c);
    for (const StateChange& c : state)
        most += sizeof(const char*) + sizeof(std::size_t) + recordedSize(c.value);
    for (const Effect& e : fx)
        most += 1 + 4 + e.text.size() + 1 + 1 + 4;

    char* const start = bytes_.room(most);
    Cursor w{start + 4};  // the bound goes first, known at the end
    std::size_t bound = kLineRoom;
    // The "t" of the line, spelt out by the line's writer.
    w.put(static_cast<std::uint32_t>(((t.hour * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond));
    w.put(static_cast<std::int32_t>(day));
    bound += w.putText(handler);

    w.put(static_cast<std::uint32_t>(set.size()));
    for (const auto& c : set) {
        w.put(static_cast<std::uint16_t>(keyNumber(c.key)));
        bound += 1 + kKeyRoom + putAfter(w, c);
    }
    w.put(static_cast<std::uint32_t>(state.size()));
    for (const StateChange& c : state) {
        // Field names are the program's own, valid to its end: kept, not copied.
        w.put(c.field.data());
        w.put(c.field.size());
        bound += 2 + textRoom(c.field.size()) + w.putValue(c.value);
    }
    w.put(static_cast<std::uint32_t>(fx.size()));
    for (const Effect& e : fx) {
        w.put(e.kind);
        bound += 16 + kValueRoom;
        if (e.kind == Effect::Kind::Sound || e.kind == Effect::Kind::MessageBox)
            bound += w.putText(e.text);
        if (e.kind == Effect::Kind::ColourAnswer) {
            w.put(static_cast<std::uint8_t>(e.colour.has_value()));
            if (e.colour) {
                w.put(Tag::Colour);
                w.put(e.colour->raw());
            }
        }
    }
    const auto lineRoom = static_cast<std::uint32_t>(bound);
    std::memcpy(start, &lineRoom, sizeof lineRoom);
    bytes_.keepUpTo(w.at);
}

std::size_t traceLineBound(const char* record)
{
    return take<std::uint32_t>(record);
}

char* writeTraceLine(char* out, const char*& record)
{
    take<std::uint32_t>(record);
    out = writeRaw(out, "{\"t\":\"");
    out = writeTimeOfDay(out, take<std::uint32_t>(record));
    out = writeRaw(out, "\",\"d\":");
    out = std::to_chars(out, out + kValueRoom, take<std::int32_t>(record)).ptr;
    out = writeRaw(out, ",\"h\":");
    out = writeString(out, takeText(record));

    out = writeRaw(out, ",\"set\":{");
    const std::vector<std::string>& keys = keyTexts();
    for (auto n = take<std::uint32_t>(record), i = 0u; i < n; ++i) {
        if (i > 0)
            *out++ = ',';
        out = writeRaw(out, keys[take<std::uint16_t>(record)]);
        out = writeValue(out, record);
    }
    out = writeRaw(out, "},\"state\":{");
    for (auto n = take<std::uint32_t>(record), i = 0u; i < n; ++i) {
        if (i > 0)
            *out++ = ',';
        const auto* name = take<const char*>(record);
        out = writeString(out, {name, take<std::size_t>(record)});
        *out++ = ':';
        out = writeValue(out, record);
    }
    out = writeRaw(out, "},\"fx\":[");
    for (auto n = take<std::uint32_t>(record), i = 0u; i < n; ++i) {
        if (i > 0)
            *out++ = ',';
        out = writeEffect(out, record);
    }
    return writeRaw(out, "]}");
}

}  // namespace orvenna
