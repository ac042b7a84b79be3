// A ride whose language is switched on the way goes on as the same ride in the new language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/simulation.h"
#include "trace/trace_writer.h"

namespace orvenna {
namespace {

using language::Language;

constexpr std::int64_t kMinute = 60 * 1000;

// A ride of train 405 from 07:00 with errands on the way, the language switched
// to `then` after the first half hour (or never, with `then` equal to `first`).
// Gives the trace lines from the switch on and the board as it is at the switch.
struct Half {
    std::vector<std::string> lines;
    std::vector<std::string> captions;
};

Half ride(Language first, Language then)
{
    sim::Simulation s(sim::at("07:00:00"), 7, nullptr, first);
    s.recordRuns();
    s.form().chooseMenu(MenuId::mnu405);
    s.runFor(30 * kMinute);
    s.form().setLanguage(then);
    Half half;
    half.captions.push_back(s.form().board().formCaption());
    for (int i = 0; i < kLabelCount; ++i)
        half.captions.push_back(s.form().board().label(static_cast<LabelId>(i)).caption);
    const std::size_t switchedAt = s.runs().size();
    for (int i = 0; i < 4; ++i) {
        s.runFor(20 * kMinute);
        s.queueMessageWait(30 * 1000);
        s.form().chooseMenu(i % 2 == 0 ? MenuId::mntoile : MenuId::mntell);
    }
    s.runFor(60 * kMinute);
    for (std::size_t i = switchedAt; i < s.runs().size(); ++i)
        half.lines.push_back(traceLine(s.runs()[i], 0));
    return half;
}

TEST(LanguageSwitch, TheRideGoesOnAsTheSameRideInTheNewLanguage)
{
    for (const auto& [first, then] : {std::pair{Language::Japanese, Language::English},
                                     std::pair{Language::English, Language::Japanese}}) {
        const Half switched = ride(first, then);
        const Half straight = ride(then, then);
        const Half unswitched = ride(first, first);
        ASSERT_GT(straight.lines.size(), 100u);
        EXPECT_EQ(switched.captions, straight.captions) << "the board at the switch";
        EXPECT_NE(switched.captions, unswitched.captions) << "the switch changed no caption";
        ASSERT_EQ(switched.lines.size(), straight.lines.size());
        for (std::size_t i = 0; i < straight.lines.size(); ++i)
            ASSERT_EQ(switched.lines[i], straight.lines[i]) << "line " << i << " after the switch";
        EXPECT_NE(switched.lines, unswitched.lines);
    }
}

TEST(LanguageSwitch, MarksEveryShownTextForTheRepaintWithoutRecordingAChange)
{
    sim::Simulation s(sim::at("07:00:00"));
    s.recordRuns();
    s.form().chooseMenu(MenuId::mnu405);
    s.runFor(kMinute);
    Board& board = s.form().board();
    board.takeDirty();
    std::vector<std::string> before;
    for (int i = 0; i < kLabelCount; ++i)
        before.push_back(board.label(static_cast<LabelId>(i)).caption);
    const std::size_t runs = s.runs().size();
    s.form().setLanguage(Language::English);
    EXPECT_EQ(s.runs().size(), runs);
    int menus = 0;
    std::vector<bool> marked(kLabelCount);
    for (ControlRef c : board.takeDirty()) {
        menus += c.kind == ControlKind::Menu;
        if (c.kind == ControlKind::Label)
            marked[c.index] = true;
    }
    EXPECT_EQ(menus, kMenuCount);
    int changed = 0;
    for (int i = 0; i < kLabelCount; ++i) {
        const bool differs = board.label(static_cast<LabelId>(i)).caption != before[i];
        changed += differs;
        EXPECT_EQ(marked[i], differs) << design(static_cast<LabelId>(i)).name;
    }
    EXPECT_GT(changed, 20);
}

}  // namespace
}  // namespace orvenna
