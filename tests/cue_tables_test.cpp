#include <gtest/gtest.h>

#include <optional>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/control_roles.h"
#include "journey/cue_player.h"
#include "journey/presets.h"
#include "journey/trains.h"
#include "sim/simulation.h"
#include "support/board_values.h"
#include "support/ride.h"

// Every train's script against its expected ride in tests/data/rides, one row a
// window: "window | marker | status | steps".
// - window: "before HH:MM", "HH:MM", "HH:MM-HH:MM" (both ends included) or "from HH:MM";
// - marker: a markerPos, or m, m+k, m-k for nowMinute plus k; - for none;
// - status: the board's text in double quotes; - where the row writes none, or
//   where a step of the row (a stop preset, RainRoll, RainEnd, RandomLine) writes it;
// - steps: separated by ";", each in the words of the scripts' vocabulary, such as
//   "text Label3 buttonText", "OpenScene girderUntouched view 0x3B0000",
//   "Arrive 京都 736", "PlatformDepart 名古屋 "名古屋を発車しました" 1319".
// Each minute of the day, the cue the script finds and the row that holds the
// minute must do the same to the board and the state.
namespace orvenna::journey {
namespace {

using namespace colours;

struct ExpectedRow {
    std::string line;  // as written, for the failure message
    Cue cue;
    std::optional<std::string> text;  // what the board reads once the row has run, if it is fixed
    std::vector<std::string> stop;    // the words of an Arrive, Depart, PlatformArrive or PlatformDepart step
};

// Splits at a separator outside double quotes; quotes are kept.
std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts(1);
    bool quoted = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        if (c == separator && !quoted)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    for (std::string& part : parts) {
        part.erase(0, part.find_first_not_of(' '));
        part.erase(part.find_last_not_of(' ') + 1);
    }
    return parts;
}

std::int16_t minuteOf(std::string_view hhmm)
{
    if (hhmm.size() != 5 || hhmm[2] != ':')
        throw std::invalid_argument("bad time " + std::string(hhmm));
    return static_cast<std::int16_t>(std::stoi(std::string(hhmm.substr(0, 2))) * 60 +
                                     std::stoi(std::string(hhmm.substr(3, 2))));
}

Window windowOf(const std::string& text)
{
    if (text.starts_with("before "))
        return {Window::Kind::Before, minuteOf(text.substr(7)), 0};
    if (text.starts_with("from "))
        return {Window::Kind::From, minuteOf(text.substr(5)), 0};
    if (text.size() == 11 && text[5] == '-')
        return {Window::Kind::Closed, minuteOf(text.substr(0, 5)), minuteOf(text.substr(6))};
    return {Window::Kind::Closed, minuteOf(text), minuteOf(text)};
}

int number(const std::string& text) { return std::stoi(text); }

std::string unquoted(const std::string& text)
{
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        throw std::invalid_argument("expected a quoted text: " + text);
    return text.substr(1, text.size() - 2);
}

LabelId label(const std::string& name)
{
    if (auto id = findLabel(name))
        return *id;
    throw std::invalid_argument("no label " + name);
}

TimerId timer(const std::string& name)
{
    for (int i = 0; i < kTimerCount; ++i)
        if (design(static_cast<TimerId>(i)).name == name)
            return static_cast<TimerId>(i);
    throw std::invalid_argument("no timer " + name);
}

Colour colour(const std::string& name)
{
    if (name == "green") return green;
    if (name == "black") return black;
    if (name == "white") return white;
    if (name == "blue") return blue;
    if (name == "buttonText") return buttonText;
    if (auto parsed = parseColour(name))
        return *parsed;
    throw std::invalid_argument("no colour " + name);
}

Steps field(const std::string& name, int value)
{
    if (name == "accelerating") return accelerating(value);
    if (name == "braking") return braking(value);
    if (name == "speedKmh") return speedKmh(value);
    if (name == "chimePlayed") return chimePlayed(value);
    if (name == "randomCueDone") return randomCueDone(value);
    if (name == "weatherState") return weatherState(value);
    throw std::invalid_argument("no field " + name);
}

// "view COLOUR" at the end of a preset's words.
std::optional<Colour> viewOf(const std::vector<std::string>& w, std::size_t from)
{
    for (std::size_t i = from; i + 1 < w.size(); ++i)
        if (w[i] == "view")
            return colour(w[i + 1]);
    return std::nullopt;
}

Steps step(const std::string& text)
{
    const std::vector<std::string> w = split(text, ' ');
    const std::string& kind = w[0];
    if (kind == "show") return show(label(w.at(1)));
    if (kind == "hide") return hide(label(w.at(1)));
    if (kind == "text") return journey::text(label(w.at(1)), colour(w.at(2)));
    if (kind == "background") return background(label(w.at(1)), colour(w.at(2)));
    if (kind == "top") return top(label(w.at(1)), static_cast<float>(number(w.at(2))));
    if (kind == "enable") return enable(timer(w.at(1)));
    if (kind == "disable") return disable(timer(w.at(1)));
    if (kind == "set") return field(w.at(1), number(w.at(2)));
    if (kind == "RiverScene") return RiverScene();
    if (kind == "TunnelScene") return TunnelScene();
    if (kind == "SnowScene") return SnowScene();
    if (kind == "SnowEnd") return SnowEnd();
    if (kind == "PlatformShown") return PlatformShown();
    if (kind == "BrakeStart") return BrakeStart();
    if (kind == "ChimeOnce") return ChimeOnce();
    if (kind == "SnowGlitterOff")
        return SnowGlitterOff({.hideMarks = !(w.size() > 1 && w[1] == "keepMarks")});
    if (kind == "OpenScene") {
        OpenSceneVariant v;
        for (const std::string& word : w) {
            v.buildingHidden = v.buildingHidden || word == "buildingHidden";
            v.girderUntouched = v.girderUntouched || word == "girderUntouched";
        }
        v.windowView = viewOf(w, 1);
        return OpenScene(v);
    }
    if (kind == "Arrive") return Arrive(w.at(1), number(w.at(2)));
    if (kind == "Depart") return Depart(w.at(1), number(w.at(2)));
    if (kind == "PlatformArrive") return PlatformArrive(w.at(1), unquoted(w.at(2)), number(w.at(3)));
    if (kind == "PlatformDepart")
        return PlatformDepart(w.at(1), unquoted(w.at(2)), number(w.at(3)), viewOf(w, 4));
    if (kind == "RainRoll") return RainRoll(unquoted(w.at(1)), number(w.at(2)), number(w.at(3)));
    if (kind == "RainEnd") return RainEnd(number(w.at(1)), unquoted(w.at(2)));
    if (kind == "RandomLine") return RandomLine(std::stof(w.at(1)), unquoted(w.at(2)), unquoted(w.at(3)));
    throw std::invalid_argument("no step " + text);
}

Steps markerStep(const std::string& text)
{
    if (text == "m")
        return m();
    if (text.starts_with("m+") || text.starts_with("m-"))
        return m(number(text.substr(1)));
    return marker(number(text));
}

std::vector<ExpectedRow> expectedRide(const std::string& train)
{
    std::ifstream in(std::string(ORVENNA_TEST_DATA) + "/rides/" + train + ".txt");
    if (!in)
        throw std::runtime_error("no expected ride for " + train);
    std::vector<ExpectedRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::vector<std::string> cols = split(line, '|');
        if (cols.size() != 4)
            throw std::invalid_argument("expected four columns: " + line);
        ExpectedRow row{line, {windowOf(cols[0]), {}}, std::nullopt, {}};
        if (cols[1] != "-")
            row.cue.steps.append(markerStep(cols[1]));
        if (cols[2] != "-") {
            row.cue.steps.append(status(unquoted(cols[2])));
            row.text = unquoted(cols[2]);
        }
        if (cols[3] != "-") {
            for (const std::string& s : split(cols[3], ';')) {
                row.cue.steps.append(step(s));
                std::vector<std::string> words = split(s, ' ');
                const std::string& kind = words[0];
                if (kind == "Arrive" || kind == "Depart" || kind == "PlatformArrive" || kind == "PlatformDepart") {
                    if (kind == "Depart")
                        row.text = words[1] + "を発車しました";
                    else if (kind != "Arrive")
                        row.text = unquoted(words[2]);
                    row.stop = std::move(words);
                }
                if (kind.starts_with("Rain") || kind == "RandomLine")
                    row.text.reset();
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

const ExpectedRow* rowAt(const std::vector<ExpectedRow>& rows, std::int16_t minute)
{
    for (const ExpectedRow& row : rows)
        if (row.cue.window.contains(minute))
            return &row;
    return nullptr;
}

// What a cue leaves behind: every label and timer and the shared state.
std::string differences(const Form& a, const Form& b)
{
    std::ostringstream out;
    for (int i = 0; i < kLabelCount; ++i) {
        const auto id = static_cast<LabelId>(i);
        const LabelState& x = a.board().label(id);
        const LabelState& y = b.board().label(id);
        if (x.caption != y.caption)
            out << design(id).name << ".Caption \"" << x.caption << "\" / \"" << y.caption << "\"\n";
        if (x.visible != y.visible)
            out << design(id).name << ".Visible " << x.visible << " / " << y.visible << "\n";
        if (x.backColor != y.backColor)
            out << design(id).name << ".BackColor " << toString(x.backColor) << " / " << toString(y.backColor) << "\n";
        if (x.foreColor != y.foreColor)
            out << design(id).name << ".ForeColor " << toString(x.foreColor) << " / " << toString(y.foreColor) << "\n";
        if (x.left != y.left || x.top != y.top || x.width != y.width)
            out << design(id).name << " moved\n";
    }
    for (int i = 0; i < kTimerCount; ++i) {
        const auto id = static_cast<TimerId>(i);
        if (a.board().enabled(id) != b.board().enabled(id))
            out << design(id).name << ".Enabled " << a.board().enabled(id) << " / " << b.board().enabled(id) << "\n";
    }
    for (const StateChange& c : stateChanges(a.state(), b.state()))
        out << c.field << " differs\n";
    return out.str();
}

// The states a cue may meet: the latches open and a low draw, then rain on the
// leg, the chime played and the vendor's line shown, with a high draw.
struct Probe {
    float draw;
    std::int16_t weatherState, chimePlayed, randomCueDone;
};
constexpr Probe kProbes[] = {{0.05f, 0, 0, 0}, {0.95f, 0, 0, 0}, {0.95f, 1, 1, 1}, {0.05f, 2, 0, 1}};

void play(sim::Simulation& sim, const Train& train, const Probe& probe, std::int16_t minute, StepsView steps)
{
    JourneyState& s = sim.form().state();
    s.nowMinute = minute;
    s.weatherState = probe.weatherState;
    s.chimePlayed = probe.chimePlayed;
    s.randomCueDone = probe.randomCueDone;
    sim.queueRandom({probe.draw});
    playSteps(sim.form(), train, steps);
}

struct TrainCase {
    TrainId id;
    const char* file;
    const char* opened;  // the window opens a few minutes before the first row ends
    int shinOsakaPos;    // the markerPos that stands at the Shin-Osaka end of the map
    bool eastbound;
};

void PrintTo(const TrainCase& c, std::ostream* out) { *out << c.file; }

class CueTable : public ::testing::TestWithParam<TrainCase> {};

TEST_P(CueTable, EveryMinuteDoesWhatItsRowSays)
{
    const Train& t = train(GetParam().id);
    const Script& script = t.script();
    const std::vector<ExpectedRow> rows = expectedRide(GetParam().file);
    std::vector<bool> reached(script.size(), false);
    for (std::int16_t minute = 0; minute < 24 * 60; ++minute) {
        const CueRow* cue = findCue(script, minute);
        const ExpectedRow* row = rowAt(rows, minute);
        ASSERT_EQ(cue == nullptr, row == nullptr) << "minute " << minute;
        if (cue == nullptr)
            continue;
        reached[static_cast<std::size_t>(cue - script.data())] = true;
        for (const Probe& probe : kProbes) {
            sim::Simulation actual(sim::at("00:00:00"));
            sim::Simulation expected(sim::at("00:00:00"));
            play(actual, t, probe, minute, script.steps(*cue));
            play(expected, t, probe, minute, row->cue.steps);
            const std::string diff = differences(actual.form(), expected.form());
            ASSERT_EQ(diff, "") << "minute " << minute / 60 << ":" << minute % 60 << ", draw " << probe.draw
                                << ", weatherState " << probe.weatherState << "\nrow: " << row->line
                                << "\n(script / row)";
        }
    }
    for (std::size_t i = 0; i < script.size(); ++i)
        EXPECT_TRUE(reached[i]) << "cue " << i << " of the script holds no minute";
    EXPECT_EQ(script.size(), rows.size()) << "the script and its table have different numbers of rows";
}

std::string clockText(int minute)
{
    std::string text = "00:00";
    text[0] = static_cast<char>('0' + minute / 600);
    text[1] = static_cast<char>('0' + minute / 60 % 10);
    text[3] = static_cast<char>('0' + minute % 60 / 10);
    text[4] = static_cast<char>('0' + minute % 10);
    return text;
}

bool isStation(LabelId id)
{
    for (const char* name : {"東京", "新横浜", "小田原", "熱海", "三島", "新富士", "静岡", "掛川", "浜松", "豊橋",
                             "三河安城", "名古屋", "岐阜羽島", "米原", "京都", "新大阪"})
        if (stationLabel(name) == id)
            return true;
    return false;
}

// How a stop stands at half past a minute of its row.
void expectStop(const support::Ride& ride, const Train& t, const std::vector<std::string>& stop)
{
    const bool arriving = stop[0] == "Arrive" || stop[0] == "PlatformArrive";
    const LabelId station = stationLabel(stop[1]);
    EXPECT_EQ(ride.label(station).foreColor, arriving ? green : buttonText) << stop[1];
    EXPECT_EQ(ride.label(roles::platform[0]).visible, arriving);
    EXPECT_EQ(ride.enabled(t.scrollerTimer), !arriving);
    if (stop[0] == "Arrive") {
        EXPECT_EQ(ride.status(), stop[1] + "  " + stop[1] + "です");
    }
    if (arriving) {
        EXPECT_EQ(ride.state().speedKmh, 0);
        EXPECT_EQ(ride.label(roles::windowView).backColor, platformView);
    } else {
        EXPECT_EQ(ride.state().accelerating, 1);
        EXPECT_EQ(ride.state().stopSeconds, 0);
    }
    // The stop sequence holds the journey for the minute of an Arrive.
    const bool held = stop[0] == "Arrive";
    EXPECT_EQ(ride.enabled(t.stopTimer), held);
    EXPECT_EQ(ride.enabled(t.journeyTimer), !held);
}

// The program itself, minute by minute: at half past each minute the board reads
// the text of the minute's row, a stop stands as its preset says, and the marker,
// the window view, the station names and the status board's colours are as the
// rows so far, played one after another, leave them.
TEST_P(CueTable, TheRideShowsEachRowAtHalfPastItsMinutes)
{
    const Train& t = train(GetParam().id);
    const std::vector<ExpectedRow> rows = expectedRide(GetParam().file);
    const TrainCase& c = GetParam();
    support::Ride ride(t.command, std::string(c.opened) + ":00", 500);
    // The rows played one after another on a board of their own: the colours
    // that a row leaves until another changes them.
    sim::Simulation rowsAlone(sim::at("00:00:00"));
    const int last = rows.back().cue.window.first;
    for (int minute = minuteOf(c.opened) + 1; minute <= last; ++minute) {
        const ExpectedRow* row = rowAt(rows, static_cast<std::int16_t>(minute));
        ASSERT_NE(row, nullptr) << minute;
        SCOPED_TRACE(clockText(minute) + ": " + row->line);
        ride.runTo(clockText(minute));
        rowsAlone.form().state().nowMinute = static_cast<std::int16_t>(minute);
        playSteps(rowsAlone.form(), t, row->cue.steps);
        if (row->text) {
            EXPECT_EQ(ride.status(), *row->text);
        }
        const int pos = rowsAlone.form().state().markerPos;
        EXPECT_EQ(ride.state().markerPos, pos);
        const int steps = c.eastbound ? pos - c.shinOsakaPos : c.shinOsakaPos - pos;
        EXPECT_FLOAT_EQ(ride.label(roles::trainMarker).left, support::markerLeftAt(steps));
        if (!row->stop.empty())
            expectStop(ride, t, row->stop);
        if (row->stop.empty() || row->stop[0] != "Arrive") {
            EXPECT_EQ(ride.label(roles::windowView).backColor, rowsAlone.form().board().label(roles::windowView).backColor);
        }
        // At the end of a stop the view is the day's sky again, or stays as it is in the evening.
        if (!row->stop.empty() && row->stop[0] == "Arrive" && !t.keepsEveningView)
            rowsAlone.form().board().setBackColor(roles::windowView, paleSkyBlue);
        for (int i = 0; i < kLabelCount; ++i) {
            const auto id = static_cast<LabelId>(i);
            const LabelState& onRide = ride.label(id);
            const LabelState& byRows = rowsAlone.form().board().label(id);
            if (isStation(id)) {
                EXPECT_EQ(onRide.foreColor, byRows.foreColor) << design(id).name;
            }
        }
        EXPECT_EQ(ride.label(roles::statusBoard).backColor, rowsAlone.form().board().label(roles::statusBoard).backColor);
        EXPECT_EQ(ride.label(roles::statusBoard).foreColor, rowsAlone.form().board().label(roles::statusBoard).foreColor);
        EXPECT_EQ(ride.label(roles::trainMarker).visible, rowsAlone.form().board().label(roles::trainMarker).visible);
    }
}

INSTANTIATE_TEST_SUITE_P(AllTrains, CueTable,
                         ::testing::Values(TrainCase{TrainId::Kodama405, "kodama405", "06:45", 669, false},
                                           TrainCase{TrainId::Kodama413, "kodama413", "09:58", 849, false},
                                           TrainCase{TrainId::Kodama414, "kodama414", "11:45", 720, true},
                                           TrainCase{TrainId::Kodama425, "kodama425", "14:44", 1149, false},
                                           TrainCase{TrainId::Kodama435, "kodama435", "18:40", 1386, false}),
                         [](const auto& info) { return std::string(info.param.file); });

}  // namespace
}  // namespace orvenna::journey
