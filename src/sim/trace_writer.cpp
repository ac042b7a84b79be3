/*
 * Writes each handler run as one line of JSON. handlerRan() gets the day from the run's monotonic
 * start and passes it to traceLine(), which fills an ordered document, so the keys keep the order
 * of the assignments.
 */
#include "sim/trace_writer.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "sim/json_values.h"

namespace orvenna::sim {

namespace {
std::string timeWithMillis(const platform::LocalTime& t)
{
    char text[16];
    // Fields within their usual ranges take 12 characters, such as "07:10:05.250", and the NUL.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", t.hour, t.minute, t.second, t.millisecond);
    return text;
}

nlohmann::ordered_json effectJson(const Effect& effect)
{
    switch (effect.kind) {
    case Effect::Kind::Sound: return {{"sound", effect.text}};
    case Effect::Kind::MessageBox: return {{"msgbox", effect.text}};
    case Effect::Kind::ColourAnswer:
        return {{"colour", effect.colour ? toString(*effect.colour) : std::string("cancel")}};
    case Effect::Kind::Quit: return {{"quit", true}};
    }
    return {};
}
}  // namespace

std::string traceLine(const HandlerRun& run, int day)
{
    nlohmann::ordered_json line;
    line["t"] = timeWithMillis(run.beganLocal);
    line["d"] = day;
    line["h"] = run.handler;
    // Created even when nothing changed, so that the line shows {} rather than null. ordered_json
    // keeps its members in a vector: adding "state" may move them, so this reference must not be
    // used after that.
    auto& set = line["set"] = nlohmann::ordered_json::object();
    for (const PropertyChange& c : run.set)
        set[std::string(controlName(c.key.control)) + "." + std::string(propertyName(c.key.property))] =
            propertyJson(c.after);
    auto& state = line["state"] = nlohmann::ordered_json::object();
    for (const StateChange& c : run.state)
        state[std::string(c.field)] = stateJson(c.value);
    auto& fx = line["fx"] = nlohmann::ordered_json::array();
    for (const Effect& e : run.fx)
        fx.push_back(effectJson(e));
    // Without an indent argument dump() puts no line breaks in, which keeps one run to a line.
    return line.dump();
}

void TraceWriter::handlerRan(const HandlerRun& run)
{
    out_ << traceLine(run, dayOf_(run.beganMs)) << '\n';
}

}  // namespace orvenna::sim
