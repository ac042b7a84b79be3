/*
 * Checks the menu commands that recolour the board and the buttons that tint the scenery. One
 * table describes the colour commands, and the OK, cancel and palette tests run through its rows;
 * other tests follow single colours through a tunnel, a river and a dialog left open. Most tests
 * drive a Simulation, whose dialog answer is queued before the menu is chosen. Two use a
 * DialogHarness instead, whose dialog keeps the palettes offered and can let time pass before it
 * answers.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "all_handlers.h"
#include "sim/simulation.h"
#include "support/board_values.h"
#include "support/handler_runs.h"

namespace orvenna {
namespace {

using enum LabelId;
using namespace support;
using sim::at;

// The properties the run wrote, in the order the handler first wrote them.
std::vector<std::string> written(const HandlerRun& run)
{
    std::vector<std::string> names;
    for (const PropertyChange& c : run.set)
        names.push_back(keyName(c.key));
    return names;
}

// Serves the two colour properties only: anything but ForeColor reads the background.
Colour colourOf(const Board& board, LabelId label, Property property)
{
    const LabelState& l = board.label(label);
    return property == Property::ForeColor ? l.foreColor : l.backColor;
}

// One menu command and its expected result: the colour goes onto `edited`, onto `companion` if
// there is one, and into the `remembered` member of the state if that is not null.
struct ColourCommandCase {
    MenuId menu;
    const char* handler;
    Property property;
    LabelId edited;
    Colour designColour;  // the edited colour when the window opens
    std::optional<LabelId> companion;
    // A pointer to member, so that one loop can set and check whichever state field the row names.
    Colour JourneyState::*remembered;
    std::vector<std::string> writes;  // with a new colour, in order
};

const std::vector<ColourCommandCase>& colourCommandCases()
{
    static const std::vector<ColourCommandCase> cases = {
        {MenuId::hyojimnu, "hyojimnu_Click", Property::ForeColor, Label20, Colour::rgb(0x2972FF), Label21,
         nullptr, {"Label20.ForeColor", "Label21.ForeColor"}},
        {MenuId::hyohaimnu, "hyohaimnu_Click", Property::BackColor, Label20, Colour::rgb(0x404040), Label21,
         nullptr, {"Label20.BackColor", "Label21.BackColor"}},
        // The board's text is the system's button text: a cancel must keep the reference.
        {MenuId::jokyomojimnu, "jokyomojimnu_Click", Property::ForeColor, Label6, colours::buttonText,
         std::nullopt, &JourneyState::boardTextColour, {"Label6.ForeColor"}},
        {MenuId::jokyomnu, "jokyomnu_Click", Property::BackColor, Label6, Colour::rgb(0xDEEFEF), std::nullopt,
         &JourneyState::boardBackColour, {"Label6.BackColor"}},
        {MenuId::senromnu, "senromnu_Click", Property::BackColor, Label22, Colour::rgb(0x00FFFF), Label125,
         nullptr, {"Label22.BackColor", "Label125.BackColor"}},
        {MenuId::bodymnu, "bodymnu_Click", Property::BackColor, Label37, Colour::rgb(0xFF0000), std::nullopt,
         nullptr, {"Label37.BackColor"}},
        {MenuId::body2mnu, "body2mnu_Click", Property::BackColor, Label103, Colour::rgb(0x0000FF),
         std::nullopt, nullptr, {"Label103.BackColor"}},
    };
    return cases;
}

TEST(ColourSettings, AColourChosenWithOkGoesOntoEachLabelOfTheCommandInOrder)
{
    const Colour chosen = Colour::rgb(0x123456);
    for (const ColourCommandCase& c : colourCommandCases()) {
        SCOPED_TRACE(c.handler);
        // A fresh simulation for each row keeps one command's colours out of the next row's
        // checks.
        sim::Simulation s(at("07:00:00"));
        s.recordRuns();
        s.queueColour(chosen);
        s.form().chooseMenu(c.menu);

        const HandlerRun* run = lastRun(s.runs(), c.handler);
        ASSERT_NE(run, nullptr);
        // The whole list is compared, so an extra label or another order fails as well as a
        // missing one.
        EXPECT_EQ(written(*run), c.writes);
        ASSERT_EQ(run->fx.size(), 1u);
        EXPECT_EQ(run->fx[0].kind, Effect::Kind::ColourAnswer);
        const Board& b = s.form().board();
        const JourneyState& st = s.form().state();
        EXPECT_EQ(colourOf(b, c.edited, c.property), chosen);
        if (c.companion) {
            EXPECT_EQ(colourOf(b, *c.companion, c.property), chosen);
        }
        EXPECT_EQ(st.pickedColour, chosen);
        // A field the row does not remember must still hold its starting value, black for the text
        // and 0xDEEFEF for the background. This catches a command that stores its colour in the
        // wrong field.
        EXPECT_EQ(st.boardTextColour, c.remembered == &JourneyState::boardTextColour ? chosen : colours::black);
        EXPECT_EQ(st.boardBackColour,
                  c.remembered == &JourneyState::boardBackColour ? chosen : Colour::rgb(0xDEEFEF));
    }
}

TEST(ColourSettings, ACancelWritesBackTheEditedColourEverywhereAndStillRemembersIt)
{
    // Puts the companion and the remembered field out of step with the edited label first. They
    // can then hold the design colour at the end only if the cancelled command wrote it there.
    const Colour elsewhere = Colour::rgb(0x654321);
    for (const ColourCommandCase& c : colourCommandCases()) {
        SCOPED_TRACE(c.handler);
        sim::Simulation s(at("07:00:00"));
        Form& f = s.form();
        if (c.companion) {
            if (c.property == Property::ForeColor)
                f.board().setForeColor(*c.companion, elsewhere);
            else
                f.board().setBackColor(*c.companion, elsewhere);
        }
        if (c.remembered != nullptr)
            f.state().*c.remembered = elsewhere;
        s.queueColour(std::nullopt);
        f.chooseMenu(c.menu);

        EXPECT_EQ(colourOf(f.board(), c.edited, c.property), c.designColour);
        if (c.companion) {
            EXPECT_EQ(colourOf(f.board(), *c.companion, c.property), c.designColour);
        }
        EXPECT_EQ(f.state().pickedColour, c.designColour);
        if (c.remembered != nullptr) {
            EXPECT_EQ(f.state().*c.remembered, c.designColour);
        }
    }
}

// A cancel remembers what the label shows at that moment, which in the tunnel is black and not the
// board's usual background. The cue at the exit restores the remembered value, so the black
// outlasts the tunnel.
TEST(ColourSettings, CancellingTheBoardBackgroundInTheShinTannaTunnelRemembersBlack)
{
    sim::Simulation s(at("08:02:30"));
    Form& f = s.form();
    f.chooseMenu(MenuId::mnu405);
    s.runUntil(at("08:05:00"));
    // Makes sure the tunnel has been entered; before it the cancel would remember another colour.
    ASSERT_EQ(f.board().label(Label6).backColor, colours::black);

    s.queueColour(std::nullopt);
    f.chooseMenu(MenuId::jokyomnu);
    EXPECT_EQ(f.state().boardBackColour, colours::black);

    // Out of the tunnel the board takes the remembered colours: black on black.
    s.runUntil(at("08:08:02"));
    EXPECT_EQ(f.board().label(Label6).caption, "新丹那トンネルを出ました");
    EXPECT_EQ(f.board().label(Label6).backColor, colours::black);
    // The text takes boardTextColour, which no command here has moved from its starting black.
    EXPECT_EQ(f.board().label(Label6).foreColor, colours::black);
}

// The command writes the label at once and also stores the colour. While the river lasts its cyan
// returns within a second, and the stored colour comes back only when the river ends.
TEST(ColourSettings, ABoardBackgroundChosenDuringARiverComesBackAfterIt)
{
    const Colour chosen = Colour::rgb(0x123456);
    sim::Simulation s(at("07:38:30"));
    Form& f = s.form();
    f.chooseMenu(MenuId::mnu405);
    s.runUntil(at("07:39:30"));
    ASSERT_EQ(f.board().label(Label6).caption, "相模川　通過");

    s.queueColour(chosen);
    f.chooseMenu(MenuId::jokyomnu);
    EXPECT_EQ(f.board().label(Label6).backColor, chosen);
    s.runFor(1000);
    EXPECT_EQ(f.board().label(Label6).backColor, colours::cyan);
    s.runUntil(at("07:40:02"));
    EXPECT_EQ(f.board().label(Label6).backColor, chosen);
    // A train choice leaves the user's colours alone.
    f.chooseMenu(MenuId::mnu405);
    EXPECT_EQ(f.state().boardBackColour, chosen);
}

// A colour dialog that keeps what it was given and lets time pass while it is
// open, as a user taking a while to choose.
class SlowRecordingDialog final : public platform::ColourDialog {
public:
    // The palette is recorded first and the answer read last, so whileOpen may still set the
    // answer.
    std::optional<Colour> choose(const std::array<Colour, 16>& customColours) override
    {
        offered.push_back(customColours);
        whileOpen();
        return answer;
    }

    std::vector<std::array<Colour, 16>> offered;
    // Starts as a function that does nothing, since calling an empty std::function throws.
    std::function<void()> whileOpen = [] {};
    // Empty means a cancel, which is also what a test gets if it sets nothing.
    std::optional<Colour> answer;
};

// A window over virtual clocks with the dialog above.
struct DialogHarness {
    explicit DialogHarness(sim::TimeOfDay start)
    {
        // The clock is set before the form is made, so the form opens at `start` already.
        local.setTimeOfDay(start.ms);
        form = std::make_unique<Form>(platform, allHandlers());
        form->open();
    }

    // Lets the timers run, one second at a time, for that many seconds.
    void pass(int seconds)
    {
        // Goes in steps of 1000 ms instead of one jump, so that timers get their turn at each
        // second on the way.
        for (int i = 0; i < seconds; ++i) {
            monotonic.set(monotonic.nowMs() + 1000);
            form->runDueTimers();
        }
    }

    // The order of these members matters: local is built from monotonic and platform from the
    // members above it, while form comes last so that it is destroyed before the things it works
    // with.
    sim::VirtualMonotonic monotonic;
    sim::VirtualLocalClock local{monotonic};
    sim::ScriptedRandom random{1};
    sim::SilentSound sound;
    SlowRecordingDialog dialog;
    sim::ScriptedMessageBox messageBox{[](std::int64_t) {}};
    sim::HeadlessShell shell;
    platform::Platform platform{monotonic, local, random, sound, dialog, messageBox, shell};
    std::unique_ptr<Form> form;
};

TEST(ColourSettings, EveryDialogIsOfferedTheClassicPaletteAsItsCustomColours)
{
    const std::array<Colour, 16> palette = {
        Colour::rgb(0x000000), Colour::rgb(0x800000), Colour::rgb(0x008000), Colour::rgb(0x808000),
        Colour::rgb(0x000080), Colour::rgb(0x800080), Colour::rgb(0x008080), Colour::rgb(0xC0C0C0),
        Colour::rgb(0x808080), Colour::rgb(0xFF0000), Colour::rgb(0x00FF00), Colour::rgb(0xFFFF00),
        Colour::rgb(0x0000FF), Colour::rgb(0xFF00FF), Colour::rgb(0x00FFFF), Colour::rgb(0xFFFFFF)};
    // One harness serves all the commands, so each opening adds its palette to the same list.
    DialogHarness h(at("07:00:00"));
    h.dialog.answer = Colour::rgb(0x112233);
    for (const ColourCommandCase& c : colourCommandCases())
        h.form->chooseMenu(c.menu);
    // Without this count a command that opened no dialog would go unnoticed, as the loop below
    // checks only what was recorded.
    ASSERT_EQ(h.dialog.offered.size(), colourCommandCases().size());
    for (const auto& offered : h.dialog.offered)
        EXPECT_EQ(offered, palette);
}

// The train enters the tunnel while the dialog is open. The chosen text colour must then land on
// the board as the tunnel has left it, without bringing back anything from before the opening.
TEST(ColourSettings, TheColourGoesOntoTheBoardAsItIsWhenTheDialogCloses)
{
    const Colour chosen = Colour::rgb(0x123456);
    DialogHarness h(at("08:02:50"));
    Form& f = *h.form;
    f.chooseMenu(MenuId::mnu405);
    std::string captionWhileOpen;
    // Runs inside chooseMenu, so the timers' handlers run while the menu command still waits for
    // its answer. Twenty seconds from 08:02:50 reach 08:03:10, by which time the tunnel's caption
    // is up.
    h.dialog.whileOpen = [&] {
        h.pass(20);
        captionWhileOpen = f.board().label(Label6).caption;
    };
    h.dialog.answer = chosen;
    f.chooseMenu(MenuId::jokyomojimnu);

    EXPECT_EQ(captionWhileOpen, "新丹那トンネルにはいりました");
    EXPECT_EQ(f.board().label(Label6).foreColor, chosen);
    // The tunnel's black background, set during the wait, has to survive the command.
    EXPECT_EQ(f.board().label(Label6).backColor, colours::black);
    EXPECT_EQ(f.state().boardTextColour, chosen);
}

// The colours belong to Label79, Label75, Label78, Label82 and Label90, in the order of the
// fields.
struct TintCase {
    ButtonId button;
    Colour building, conifer, ballTree, heavyBallTree, heavyConifer;
    bool starsShown;  // after this click, following the ones before it
};

TEST(ViewTint, EachButtonSetsItsSceneryColoursAndOnlyTwoOfThemTouchTheStars)
{
    // Command5 comes once after the stars were shown and once after Command4 hid them, to show
    // that it leaves them as it finds them. All steps share one simulation, so reordering the rows
    // changes what starsShown must be.
    const TintCase sequence[] = {
        {ButtonId::Command6, Colour::rgb(0xC0FFFF), kOlive, kOrangeBrown, kDarkRed, kYellow, true},
        {ButtonId::Command5, Colour::rgb(0xE0E0E0), kTreeGreen, kTreeGreen, kLightGreen, kLightGreen, true},
        {ButtonId::Command4, Colour::rgb(0xC0C0FF), kTreeGreen, kTreeGreen, kLightGreen, kLightGreen, false},
        {ButtonId::Command5, Colour::rgb(0xE0E0E0), kTreeGreen, kTreeGreen, kLightGreen, kLightGreen, false},
        {ButtonId::Command6, Colour::rgb(0xC0FFFF), kOlive, kOrangeBrown, kDarkRed, kYellow, true},
    };
    sim::Simulation s(at("07:00:00"));
    const Board& b = s.form().board();
    int step = 0;
    for (const TintCase& c : sequence) {
        // The step number tells repeated buttons apart in a failure message.
        SCOPED_TRACE(step++);
        s.form().clickButton(c.button);
        EXPECT_EQ(b.label(Label79).backColor, c.building);
        EXPECT_EQ(b.label(Label75).foreColor, c.conifer);
        EXPECT_EQ(b.label(Label78).foreColor, c.ballTree);
        EXPECT_EQ(b.label(Label82).foreColor, c.heavyBallTree);
        EXPECT_EQ(b.label(Label90).foreColor, c.heavyConifer);
        for (LabelId star : {Label104, Label105, Label106, Label107})
            EXPECT_EQ(b.label(star).visible, c.starsShown);
    }
}

// Looks at the order of the writes, which the test above cannot see because it reads only the
// colours left at the end.
TEST(ViewTint, TheAutumnButtonWritesTheColoursFirstAndTheStarsLast)
{
    sim::Simulation s(at("07:00:00"));
    s.recordRuns();
    s.form().clickButton(ButtonId::Command6);
    const HandlerRun* run = lastRun(s.runs(), "Command6_Click");
    ASSERT_NE(run, nullptr);
    const std::vector<std::string> expected = {
        "Label79.BackColor", "Label75.ForeColor", "Label78.ForeColor", "Label82.ForeColor",
        "Label90.ForeColor", "Label104.Visible",  "Label105.Visible",  "Label106.Visible",
        "Label107.Visible"};
    EXPECT_EQ(written(*run), expected);
}

// The tint holds inside the tunnel, but the cue at the exit writes the tree greens again. The last
// checks show which parts of the tint remain.
TEST(ViewTint, ATreeTintSetInATunnelGivesWayToTheGreensOfTheNextOpenScene)
{
    sim::Simulation s(at("08:02:30"));
    Form& f = s.form();
    f.chooseMenu(MenuId::mnu405);
    s.runUntil(at("08:05:00"));
    f.clickButton(ButtonId::Command6);
    // Lets the timers run for a second, to show that the tint outlasts their ticks inside the
    // tunnel.
    s.runFor(1000);
    EXPECT_EQ(f.board().label(Label75).foreColor, kOlive);

    s.runUntil(at("08:08:02"));
    const Board& b = f.board();
    EXPECT_EQ(b.label(Label75).foreColor, kTreeGreen);
    EXPECT_EQ(b.label(Label82).foreColor, kLightGreen);
    EXPECT_EQ(b.label(Label90).foreColor, kLightGreen);
    // No cue touches the building's background or the stars.
    EXPECT_EQ(b.label(Label79).backColor, Colour::rgb(0xC0FFFF));
    EXPECT_TRUE(b.label(Label104).visible);
}

}  // namespace
}  // namespace orvenna
