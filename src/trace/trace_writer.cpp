#include "trace/trace_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "trace/single_number.h"

namespace orvenna {

// The trace is written by hand rather than through a JSON library: a simulated
// day writes hundreds of thousands of lines, and building a document per line would
// dominate the run.
namespace {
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

void appendString(std::string& out, std::string_view text)
{
    out += '"';
    // Names and most captions need no escapes: copy up to the first that does.
    const auto plain = std::find_if(text.begin(), text.end(), needsEscape);
    out.append(text.begin(), plain);
    for (char c : text.substr(static_cast<std::size_t>(plain - text.begin()))) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

template <class Number>
void appendNumber(std::string& out, Number value)
{
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end);
}

void appendValue(std::string& out, const PropertyValue& value)
{
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                out += v ? "true" : "false";
            else if constexpr (std::is_same_v<T, float>)
                appendSingleNumber(out, v);
            else if constexpr (std::is_same_v<T, Colour>)
                appendString(out, toString(v));
            else
                appendString(out, v);
        },
        value);
}

void appendValue(std::string& out, const StateValue& value)
{
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int16_t>)
                appendNumber(out, v);
            else if constexpr (std::is_same_v<T, Colour>)
                appendString(out, toString(v));
            else
                appendString(out, v);
        },
        value);
}

void appendEffect(std::string& out, const Effect& effect)
{
    switch (effect.kind) {
    case Effect::Kind::Sound:
        out += "{\"sound\":";
        appendString(out, effect.text);
        break;
    case Effect::Kind::MessageBox:
        out += "{\"msgbox\":";
        appendString(out, effect.text);
        break;
    case Effect::Kind::ColourAnswer:
        out += "{\"colour\":";
        appendString(out, effect.colour ? toString(*effect.colour) : std::string("cancel"));
        break;
    case Effect::Kind::Quit: out += "{\"quit\":true"; break;
    }
    out += '}';
}
}  // namespace

std::string traceLine(const HandlerRun& run, int day)
{
    std::string out;
    appendTraceLine(out, run, day);
    return out;
}

void appendTraceLine(std::string& out, const HandlerRun& run, int day)
{
    const platform::LocalTime& t = run.beganLocal;
    out += "{\"t\":\"";
    out += platform::timeText(t);
    out += '.';
    out += static_cast<char>('0' + t.millisecond / 100);
    out += static_cast<char>('0' + t.millisecond / 10 % 10);
    out += static_cast<char>('0' + t.millisecond % 10);
    out += "\",\"d\":";
    appendNumber(out, day);
    out += ",\"h\":";
    appendString(out, run.handler);
    out += ",\"set\":{";
    for (std::size_t i = 0; i < run.set.size(); ++i) {
        const PropertyChange& c = run.set[i];
        if (i > 0)
            out += ',';
        out += '"';
        out += controlName(c.key.control);
        out += '.';
        out += propertyName(c.key.property);
        out += "\":";
        appendValue(out, c.after);
    }
    out += "},\"state\":{";
    for (std::size_t i = 0; i < run.state.size(); ++i) {
        if (i > 0)
            out += ',';
        appendString(out, run.state[i].field);
        out += ':';
        appendValue(out, run.state[i].value);
    }
    out += "},\"fx\":[";
    for (std::size_t i = 0; i < run.fx.size(); ++i) {
        if (i > 0)
            out += ',';
        appendEffect(out, run.fx[i]);
    }
    out += "]}";
}

void TraceWriter::handlerRan(const HandlerRun& run)
{
    // One buffer for every line, so that a day of lines allocates it once.
    line_.clear();
    appendTraceLine(line_, run, dayOf_(run.beganMs));
    line_ += '\n';
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

}  // namespace orvenna
