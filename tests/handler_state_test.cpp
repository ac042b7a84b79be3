#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "board/form.h"
#include "sim/virtual_platform.h"

namespace orvenna {
namespace {

// A form with handlers of its own: Command1 writes the state around a message
// box, during which Command2 runs and writes it too; Command4 only reads it.
class StateRecording : public ::testing::Test, public RunObserver {
protected:
    StateRecording()
        : messageBox_([this](std::int64_t) { form_->clickButton(ButtonId::Command2); }),
          platform_{monotonic_, local_, random_, sound_, colourDialog_, messageBox_, shell_}
    {
        Handlers handlers;
        handlers.add(onClick(ButtonId::Command1), [](Form& form) {
            JourneyState& s = form.state();
            s.speedKmh = 5;
            form.showMessage("box");
            s.markerPos = 7;  // through the reference taken before the box
        });
        handlers.add(onClick(ButtonId::Command2), [](Form& form) { form.state().speedKmh = 9; });
        handlers.add(onClick(ButtonId::Command4), [](Form& form) {
            form.board().setCaption(LabelId::Label6, std::as_const(form).state().speedKmh == 9 ? "nine" : "other");
        });
        form_ = std::make_unique<Form>(platform_, std::move(handlers));
        form_->setObserver(this);
    }

    void handlerRan(const HandlerRun& run) override { runs_.push_back(run); }

    sim::VirtualMonotonic monotonic_;
    sim::VirtualLocalClock local_{monotonic_};
    sim::ScriptedRandom random_{1};
    sim::SilentSound sound_;
    sim::ScriptedColourDialog colourDialog_;
    sim::ScriptedMessageBox messageBox_;
    sim::HeadlessShell shell_;
    platform::Platform platform_;
    std::unique_ptr<Form> form_;
    std::vector<HandlerRun> runs_;
};

TEST_F(StateRecording, EachRunReportsItsOwnWritesAroundADialogAndAReadingRunReportsNone)
{
    form_->clickButton(ButtonId::Command1);
    ASSERT_EQ(runs_.size(), 2u);
    EXPECT_EQ(runs_[0].handler, "Command2_Click");
    ASSERT_EQ(runs_[0].state.size(), 1u);
    EXPECT_EQ(runs_[0].state[0].field, "speedKmh");
    EXPECT_EQ(runs_[0].state[0].before, StateValue(std::int16_t{5}));
    EXPECT_EQ(runs_[0].state[0].value, StateValue(std::int16_t{9}));

    EXPECT_EQ(runs_[1].handler, "Command1_Click");
    ASSERT_EQ(runs_[1].state.size(), 2u);
    EXPECT_EQ(runs_[1].state[0].field, "speedKmh");
    EXPECT_EQ(runs_[1].state[0].value, StateValue(std::int16_t{5}));
    EXPECT_EQ(runs_[1].state[1].field, "markerPos");
    EXPECT_EQ(runs_[1].state[1].value, StateValue(std::int16_t{7}));

    // The state was written outside any run: a run that reads it reports no change.
    form_->state().chimeOff = 1;
    form_->clickButton(ButtonId::Command4);
    ASSERT_EQ(runs_.size(), 3u);
    EXPECT_TRUE(runs_[2].state.empty());
    ASSERT_EQ(runs_[2].set.size(), 1u);
    EXPECT_EQ(runs_[2].set[0].after, PropertyValue(std::string("nine")));
}

}  // namespace
}  // namespace orvenna
