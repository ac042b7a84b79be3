/*
 * Reads a scenario's text into timed actions and plays them on a simulation. parseScenario splits
 * each line into words and stops at the first line that is wrong, so a scenario yields actions
 * only if all of it can be read; parseAction settles names and numbers into one alternative of a
 * variant. runScenario lets simulated time pass up to each action, has perform carry it out, and
 * then runs the time that is left. Actions are taken in the order of the file and are not sorted
 * by time.
 */
#include "sim/scenario.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "board/catalogue.h"
#include "options/shown_input.h"
#include "sim/stopping.h"

namespace orvenna::sim {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

#if __cpp_lib_to_chars
std::optional<double> parseNumber(std::string_view text)
{
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at trailing text and accepts inf and nan, so both are
    // checked here: 12x and inf give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
#else
// Where the C++ runtime reads no floating-point numbers (the WebAssembly
// build), the C library does, given only what from_chars would take: an
// optional minus, digits with at most one point, an optional exponent.
std::optional<double> parseNumber(std::string_view text)
{
    const auto digits = [&](std::size_t at) {
        std::size_t end = at;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        return end;
    };
    std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t whole = digits(at);
    std::size_t end = whole;
    if (end < text.size() && text[end] == '.')
        end = digits(end + 1);
    // Either nothing was read or only a point. For 5, end is also one past at, but whole has moved
    // with it, so it passes, as do .5 and 5. with a point.
    if (end == at || (end == at + 1 && whole == at))  // no digit at all
        return std::nullopt;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        at = end + 1;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        end = digits(at);
        if (end == at)
            return std::nullopt;
    }
    if (end != text.size())
        return std::nullopt;
    // strtod needs a terminating null, which a view into a longer text does not have.
    const std::string copy(text);
    errno = 0;
    const double value = std::strtod(copy.c_str(), nullptr);
    // errno was cleared just before the call, so ERANGE can only come from this number: 1e999 is
    // refused here.
    if (errno == ERANGE || !std::isfinite(value))
        return std::nullopt;
    return value;
}
#endif

// Splits at any run of white space, so a carriage return at the end of a line is dropped too.
std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Needs at least two words, which the caller has checked: w[0] is the time, w[1] the action and
// the rest its arguments.
ScenarioAction::Kind parseAction(const std::vector<std::string>& w, const std::string& where)
{
    auto fail = [&](const std::string& what) -> ScenarioAction::Kind { stopWith(ScenarioError(where + what)); };
    auto expectArgs = [&](std::size_t n) {
        // The time and the action count too, so click-at with 2 arguments needs 4 words. Stopping
        // here is what makes w[2] and w[3] valid below.
        if (w.size() != n + 2)
            fail(shownInput(w[1]) + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s"));
    };
    const std::string& verb = w[1];
    if (verb == "menu") {
        expectArgs(1);
        auto menu = findMenu(w[2]);
        if (!menu || design(*menu).isSeparator())
            return fail("no menu command named " + shownInput(w[2]));
        return ScenarioAction::Menu{*menu};
    }
    if (verb == "click") {
        expectArgs(1);
        // A button wins over a label of the same name.
        if (auto button = findButton(w[2]))
            return ScenarioAction::ClickButton{*button};
        if (auto label = findLabel(w[2]))
            return ScenarioAction::ClickLabel{*label};
        return fail("no button or label named " + shownInput(w[2]));
    }
    if (verb == "click-at") {
        expectArgs(2);
        auto x = parseNumber(w[2]);
        auto y = parseNumber(w[3]);
        if (!x || !y)
            return fail("click-at takes two numbers of twips");
        return ScenarioAction::ClickAt{static_cast<float>(*x), static_cast<float>(*y)};
    }
    if (verb == "colour") {
        expectArgs(1);
        if (w[2] == "cancel")
            return ScenarioAction::ColourAnswer{std::nullopt};
        auto colour = parseColour(w[2]);
        if (!colour || colour->isSystem())
            return fail("colour takes 0xBBGGRR or cancel, not " + shownInput(w[2]));
        return ScenarioAction::ColourAnswer{*colour};
    }
    if (verb == "msgbox-wait") {
        expectArgs(1);
        auto ms = parseDuration(w[2]);
        if (!ms)
            return fail("msgbox-wait takes a duration such as 30s, not " + shownInput(w[2]));
        return ScenarioAction::MessageWait{*ms};
    }
    if (verb == "clock") {
        expectArgs(1);
        auto time = parseTimeOfDay(w[2]);
        if (!time)
            return fail("clock takes HH:MM:SS, not " + shownInput(w[2]));
        return ScenarioAction::SetClock{*time};
    }
    return fail("unknown action " + shownInput(verb));
}
}  // namespace

std::optional<std::int64_t> parseDuration(std::string_view text)
{
    if (text.size() < 2)
        return std::nullopt;
    double unit = 0;
    switch (text.back()) {
    case 's': unit = 1e3; break;
    case 'm': unit = 60e3; break;
    case 'h': unit = 3600e3; break;
    case 'd': unit = 86400e3; break;
    default: return std::nullopt;
    }
    auto number = parseNumber(text.substr(0, text.size() - 1));
    // The limit of 1e15 ms keeps the result well inside 64 bits, beyond which llround gives
    // nothing usable. As an example, 1.5h is 1.5 * 3,600,000 = 5,400,000 ms.
    if (!number || *number < 0 || *number * unit > 1e15)
        return std::nullopt;
    return static_cast<std::int64_t>(std::llround(*number * unit));
}

std::vector<ScenarioAction> parseScenario(std::istream& in, const std::string& name)
{
    std::vector<ScenarioAction> actions;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Editors that save UTF-8 with a byte-order mark put it before the first line.
        if (number == 1 && line.starts_with(kByteOrderMark))
            line.erase(0, kByteOrderMark.size());
        // Cut before the words are split, so a comment may follow an action. A line left without
        // words is skipped but still counted in number.
        if (auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        const auto w = words(line);
        if (w.empty())
            continue;
        const std::string where = shownName(name) + ":" + std::to_string(number) + ": ";
        if (w.size() < 2)
            stopWith(ScenarioError(where + "expected a time and an action"));
        ScenarioAction action{};
        action.line = number;
        if (w[0].starts_with('+')) {
            // The plus sign is dropped first: +5m is read as 5m, which is 300,000 ms.
            auto ms = parseDuration(std::string_view(w[0]).substr(1));
            if (!ms)
                stopWith(ScenarioError(where + "bad delay " + shownInput(w[0]) + " (use +30s, +5m, +1h, +1d)"));
            action.afterMs = *ms;
        } else {
            // Once set, atTime makes runScenario ignore afterMs.
            action.atTime = parseTimeOfDay(w[0]);
            if (!action.atTime)
                stopWith(ScenarioError(where + "bad time " + shownInput(w[0]) + " (use HH:MM:SS[.mmm] or +DURATION)"));
        }
        action.what = parseAction(w, where);
        actions.push_back(std::move(action));
    }
    return actions;
}

void perform(Simulation& simulation, const ScenarioAction& action)
{
    Form& form = simulation.form();
    std::visit(
        [&](const auto& a) {
            using T = std::decay_t<decltype(a)>;
            // The last branch takes whatever is left, which is SetClock, so a new alternative
            // needs a branch of its own above it.
            if constexpr (std::is_same_v<T, ScenarioAction::Menu>)
                form.chooseMenu(a.menu);
            else if constexpr (std::is_same_v<T, ScenarioAction::ClickButton>)
                form.clickButton(a.button);
            else if constexpr (std::is_same_v<T, ScenarioAction::ClickLabel>)
                form.clickLabel(a.label);
            else if constexpr (std::is_same_v<T, ScenarioAction::ClickAt>)
                form.clickAt(a.x, a.y);
            else if constexpr (std::is_same_v<T, ScenarioAction::ColourAnswer>)
                simulation.queueColour(a.colour);
            else if constexpr (std::is_same_v<T, ScenarioAction::MessageWait>)
                simulation.queueMessageWait(a.ms);
            else
                simulation.setClock(a.time);
        },
        action.what);
}

void runScenario(Simulation& simulation, const std::vector<ScenarioAction>& actions, std::int64_t durationMs)
{
    const std::int64_t end = simulation.nowMs() + durationMs;
    simulation.endRunAt(end);
    runToTimeUp([&] {
        std::int64_t previous = simulation.nowMs();
        for (const ScenarioAction& action : actions) {
            // A clock time is worked out only now, after the earlier actions, since one of them
            // may have set the clock. A delay counts from the moment the previous action was due:
            // +10s and then +5s falls 15,000 ms after the start.
            const std::int64_t when =
                action.atTime ? simulation.nowMs() + simulation.msUntil(*action.atTime) : previous + action.afterMs;
            // An action due exactly at the end is still carried out. The first one past it ends
            // the loop, and with it all later actions, whatever their times.
            if (when > end || simulation.ended())
                break;
            simulation.runFor(when - simulation.nowMs());
            // The program may end while the time passes, and the action must then not be carried
            // out.
            if (simulation.ended())
                break;
            perform(simulation, action);
            previous = when;
        }
        // Spends the time left after the last action, and is skipped when there is none.
        if (!simulation.ended() && end > simulation.nowMs())
            simulation.runFor(end - simulation.nowMs());
    });
}

}  // namespace orvenna::sim
