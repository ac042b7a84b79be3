/*
 * Checks the time windows of the trains' scripts, counted in minutes of the day from 0 to 1439.
 * One test goes through the trains' scripts and proves that the windows join up; the other pins,
 * for five named trains, the minutes where the closed windows begin and end.
 */
#include <gtest/gtest.h>

#include "journey/trains.h"

namespace orvenna {
namespace {

std::string clockText(int minute)
{
    // Splits off tens and units, which is right for 0 to 99 only. Minute 412 gives 6 and 52, so
    // "06:52".
    const auto twoDigits = [](int n) { return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; };
    return twoDigits(minute / 60) + ":" + twoDigits(minute % 60);
}

std::string trainName(const journey::Train& t) { return std::string(t.name); }

// Every minute of the day falls in exactly one window, the windows run in
// order: one open window before, contiguous closed ones, one open window after.
TEST(ScriptWindows, EveryScriptCoversTheDayWithoutGapOrOverlap)
{
    for (const journey::Train& t : journey::trains()) {
        const journey::Script& script = t.script();
        // Aborts on a short script, because front, back and the closed windows between them are
        // read below.
        ASSERT_GE(script.size(), 3u) << trainName(t);
        for (int minute = 0; minute < 1440; ++minute) {
            int covering = 0;
            for (const journey::CueRow& c : script)
                covering += c.window.contains(static_cast<std::int16_t>(minute));
            EXPECT_EQ(covering, 1) << trainName(t) << " at " << clockText(minute);
        }
        EXPECT_EQ(script.front().window.kind, journey::Window::Kind::Before) << trainName(t);
        EXPECT_EQ(script.back().window.kind, journey::Window::Kind::From) << trainName(t);
        // For the opening window, first is the minute at which it ends, not one it covers, so the
        // first closed window has to start exactly there.
        int expectedFirst = script.front().window.first;
        for (std::size_t i = 1; i + 1 < script.size(); ++i) {
            const journey::Window& w = script[i].window;
            EXPECT_EQ(w.kind, journey::Window::Kind::Closed) << trainName(t) << " cue " << i;
            EXPECT_EQ(w.first, expectedFirst) << trainName(t) << " cue " << i << " should start at "
                                              << clockText(expectedFirst);
            EXPECT_LE(w.first, w.last) << trainName(t) << " at " << clockText(w.first);
            // last belongs to its window, so the next one starts a minute later.
            expectedFirst = w.last + 1;
        }
        EXPECT_EQ(script.back().window.first, expectedFirst) << trainName(t);
    }
}

TEST(ScriptWindows, ClosedWindowsSpanEachTrainsTimetabledDay)
{
    struct Case {
        journey::TrainId train;
        int first;
        int last;
    };
    // Kodama 405 runs from 412 to 681, which is 06:52 to 11:21; its final open window then starts
    // at 682.
    const Case cases[] = {{journey::TrainId::Kodama405, 412, 681},
                          {journey::TrainId::Kodama413, 603, 861},
                          {journey::TrainId::Kodama414, 710, 971},
                          {journey::TrainId::Kodama425, 889, 1161},
                          {journey::TrainId::Kodama435, 1129, 1407}};
    for (const Case& c : cases) {
        const journey::Script& script = journey::train(c.train).script();
        EXPECT_EQ(script.front().window.first, c.first) << trainName(journey::train(c.train));
        EXPECT_EQ(script.back().window.first, c.last + 1) << trainName(journey::train(c.train));
    }
}

}  // namespace
}  // namespace orvenna
