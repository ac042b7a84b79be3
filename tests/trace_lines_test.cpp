// The trace line of a handler run, byte for byte, and the simulator's writer
// thread, which must write the same lines and lose none.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "sim/checked_output.h"
#include "sim/pipelined_trace.h"
#include "sim/simulation.h"
#include "trace/trace_writer.h"
#include "values/colour.h"
#include "values/control_ids.h"

namespace orvenna {
namespace {

// Checks the text of trace lines at two levels. Hand-built runs are compared with literal JSON
// through traceLine and appendTraceLine, and those lines then serve as the reference for
// sim::PipelinedTrace. Its output must equal them byte for byte, whether it is finished, merely
// destroyed or fed by a live simulation. Days come from one shared clock, dayOf, on the expected
// and the written side alike. The last test turns to a stream that stops taking bytes, which must
// surface as an OutputError.
ControlRef label(LabelId id) { return {ControlKind::Label, static_cast<std::uint8_t>(id)}; }

HandlerRun clockTick()
{
    HandlerRun run{"Timer1_Timer", 0, {7, 26, 0, 0}, {}, {}, {}};
    // A change holds the control and property, the old value and the new one; the line shows the
    // new one alone, here 07:26:00.
    run.set = {{{label(LabelId::Label5), Property::Caption}, std::string("07:25:59"), std::string("07:26:00")}};
    return run;
}

HandlerRun everyKindOfValue()
{
    HandlerRun run{"mntell_Click", 0, {23, 59, 59, 7}, {}, {}, {}};
    run.set = {
        {{label(LabelId::Label75), Property::Left}, 0.0f, 25383.5f},
        {{label(LabelId::Label75), Property::Top}, 0.0f, 1200.0f},
        {{label(LabelId::Label76), Property::Width}, 0.0f, -0.1f},
        {{{ControlKind::Line, 1}, Property::Visible}, false, true},
        {{{ControlKind::Timer, 8}, Property::Enabled}, true, false},
        {{label(LabelId::Label5), Property::BackColor}, colours::black, Colour::rgb(0x00FF00)},
        {{label(LabelId::Label5), Property::ForeColor}, colours::black, colours::buttonText},
        {{{ControlKind::Form, 0}, Property::Caption}, std::string(), std::string("東京 \"発\"")},
    };
    run.state = {
        {"speedKmh", std::int16_t{0}, std::int16_t{-32768}},
        {"stopStation", std::string(), std::string("品川")},
        {"pickedColour", colours::black, Colour::rgb(0x123456)},
    };
    run.fx = {
        {Effect::Kind::Sound, "chime.wav", std::nullopt},
        {Effect::Kind::MessageBox, "a \\ b\nc\td\x01\x1f", std::nullopt},
        {Effect::Kind::ColourAnswer, "", Colour::rgb(0xABCDEF)},
        {Effect::Kind::ColourAnswer, "", std::nullopt},
        {Effect::Kind::Quit, "", std::nullopt},
    };
    return run;
}

TEST(TraceLine, IsTheRunsJsonWithNamesNumbersTextsAndEffectsWrittenOut)
{
    const struct {
        HandlerRun run;
        int day;
        std::string line;
    } cases[] = {
        {clockTick(), 0,
         R"({"t":"07:26:00.000","d":0,"h":"Timer1_Timer","set":{"Label5.Caption":"07:26:00"},"state":{},"fx":[]})"},
        {everyKindOfValue(), 12,
         R"({"t":"23:59:59.007","d":12,"h":"mntell_Click","set":{"Label75.Left":25383.5,"Label75.Top":1200,)"
         R"("Label76.Width":-0.1,"Line2.Visible":true,"Timer9.Enabled":false,"Label5.BackColor":"0x00FF00",)"
         R"("Label5.ForeColor":"sys:ButtonText","Form1.Caption":"東京 \"発\""},)"
         R"("state":{"speedKmh":-32768,"stopStation":"品川","pickedColour":"0x123456"},)"
         R"("fx":[{"sound":"chime.wav"},{"msgbox":"a \\ b\nc\td\u0001\u001f"},{"colour":"0xABCDEF"},)"
         R"({"colour":"cancel"},{"quit":true}]})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(traceLine(c.run, c.day), c.line);
        // Appending must keep what the string already holds and add no newline; ending the line is
        // left to the caller, as linesOf does.
        std::string appended = "before\n";
        appendTraceLine(appended, c.run, c.day);
        EXPECT_EQ(appended, "before\n" + c.line);
    }
}

// Enough runs to fill several of the writer's blocks, on days that change.
std::vector<HandlerRun> manyRuns()
{
    std::vector<HandlerRun> runs;
    for (int i = 0; i < 30'000; ++i) {
        HandlerRun run = i % 7 == 0 ? everyKindOfValue() : clockTick();
        // Beginnings run from 0 to 29,999 ms, so under dayOf the day changes at run 15,000. The
        // printed time stays that of the run's own clock fields; only "d" changes.
        run.beganMs = i;
        runs.push_back(std::move(run));
    }
    return runs;
}

// The runs of these tests begin 15 s before a midnight and go on into the next day.
struct Days {
    Days() { clock.setTimeOfDay(sim::kDayMs - 15'000); }
    int operator()(std::int64_t ms) const { return clock.dayAt(ms); }
    // Must stay declared before the clock, which is constructed from it.
    sim::VirtualMonotonic monotonic;
    sim::VirtualLocalClock clock{monotonic};
};
const Days dayOf;

std::string linesOf(const std::vector<HandlerRun>& runs)
{
    std::string lines;
    for (const HandlerRun& run : runs)
        lines += traceLine(run, dayOf(run.beganMs)) + '\n';
    return lines;
}

TEST(PipelinedTrace, WritesEveryLineInOrderByTheEndOrWhenItIsDestroyed)
{
    const std::vector<HandlerRun> runs = manyRuns();
    for (bool finished : {true, false}) {
        // The stream lives outside the block, so the trace is gone before the text is read. In the
        // second round its destructor alone has to bring out the remaining lines.
        std::ostringstream out;
        {
            sim::PipelinedTrace trace(out, "the trace");
            // The trace must count days by the same clock as linesOf, or the "d" fields would
            // differ.
            trace.countDaysBy(dayOf.clock);
            for (const HandlerRun& run : runs)
                trace.handlerRan(run);
            if (finished)
                trace.finish();
        }
        EXPECT_EQ(out.str(), linesOf(runs)) << (finished ? "finished" : "destroyed");
    }
}

// Runs as the form records them are compared on the writer's threads: the
// lines must be those of the runs as the form describes them, in order, over
// blocks that several threads make at once, through the dialogs of errands
// whose handlers report after the timers that ran while they were open.
TEST(PipelinedTrace, WritesTheLinesOfRecordedRunsAsOfTheRunsTheyDescribe)
{
    // Takes the observer as a parameter so that both writers see the same ride, started with the
    // same arguments and given the same choices.
    const auto ride = [](RunObserver& observer) {
        sim::Simulation s(sim::at("07:00:00"), 7, &observer);
        s.form().chooseMenu(MenuId::mnu405);
        for (int i = 0; i < 6; ++i) {
            s.runFor(20 * 60 * 1000);
            // Queued ahead of the menu choice, so that the wait of 90 s is there when the errand
            // opens its dialog.
            s.queueMessageWait(90 * 1000);
            s.form().chooseMenu(MenuId::mntoile);
        }
    };
    std::ostringstream described;
    {
        TraceWriter writer(described, [](std::int64_t ms) { return dayOf(ms); });
        ride(writer);
    }
    std::ostringstream pipelined;
    {
        sim::PipelinedTrace trace(pipelined, "the trace");
        trace.countDaysBy(dayOf.clock);
        ride(trace);
        trace.finish();
    }
    // Guards the comparison below: with less than 4 MiB of trace it could pass without several
    // blocks ever being made at once.
    EXPECT_GT(described.str().size(), std::size_t{4} << 20) << "a few blocks at least";
    EXPECT_EQ(pipelined.str(), described.str());
}

// Takes the first bytes, then refuses every write.
class FullBuffer final : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize n) override
    {
        // A write that no longer fits is taken in part: after 700 bytes, another 700 gets 300 in,
        // and later ones none. The short count makes the stream fail.
        const std::streamsize taken = std::min(n, room_);
        room_ -= taken;
        return taken;
    }
    int_type overflow(int_type) override { return traits_type::eof(); }

private:
    std::streamsize room_ = 1000;
};

TEST(PipelinedTrace, AWriteThatFailsStopsTheRunWithTheTracesName)
{
    // Ten runs already exceed the 1000 bytes: eight clock ticks take 808 with their newlines, and
    // the two long lines far more than the rest. The full set goes on long after the buffer is
    // full.
    for (std::size_t count : {std::size_t{10}, manyRuns().size()}) {
        FullBuffer full;
        std::ostream out(&full);
        sim::PipelinedTrace trace(out, "the trace");
        const std::vector<HandlerRun> runs = manyRuns();
        // The error may come out of handlerRan or of finish(), depending on when the failed write
        // is noticed, so both are inside the try.
        try {
            for (std::size_t i = 0; i < count; ++i)
                trace.handlerRan(runs[i]);
            trace.finish();
            ADD_FAILURE() << count << " runs: the lost lines went unnoticed";
        } catch (const sim::OutputError& e) {
            EXPECT_EQ(std::string(e.what()), "cannot write the trace: write failed") << count;
        }
    }
}

}  // namespace
}  // namespace orvenna
