// The board menu's switch for announcing the narration to screen readers: it
// follows whether a screen reader listens until the rider turns it, and then
// stays as the rider set it.
#include <QAccessible>
#include <QAction>
#include <gtest/gtest.h>

#include "desktop/board_context_menu.h"
#include "quiet_session.h"

namespace orvenna::desktop {
namespace {

TEST(NarrationSwitch, FollowsTheScreenReaderUntilTheRiderTurnsIt)
{
    QuietSession quiet;
    BoardContextMenu& menu = quiet.session->boardMenu();
    QAction& announce = menu.announceNarration();
    EXPECT_TRUE(announce.isCheckable());

    struct Step {
        const char* what;
        bool screenReader;
        bool checked;
    };
    for (const Step& step : {Step{"a screen reader starts", true, true}, Step{"it stops", false, false},
                             Step{"it starts again", true, true}}) {
        QAccessible::setActive(step.screenReader);
        EXPECT_EQ(announce.isChecked(), step.checked) << step.what;
    }

    announce.trigger();  // the rider turns it off
    EXPECT_FALSE(announce.isChecked());
    QAccessible::setActive(false);
    QAccessible::setActive(true);
    EXPECT_FALSE(announce.isChecked()) << "a screen reader that starts again leaves the rider's choice";

    menu.chooseAnnouncing(true);
    QAccessible::setActive(false);
    EXPECT_TRUE(announce.isChecked()) << "a choice kept from an earlier run stays";
}

}  // namespace
}  // namespace orvenna::desktop
