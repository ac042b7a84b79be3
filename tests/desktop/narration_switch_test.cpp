// The board menu's switch for announcing the narration to screen readers: it
// follows whether a screen reader listens until the rider turns it, and then
// stays as the rider set it.
#include <QAccessible>
#include <QAction>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "desktop/board_context_menu.h"
#include "settings/settings_store.h"
#include "quiet_session.h"

namespace orvenna::desktop {
namespace {

// Checks both directions of the rider's choice: switched off while a reader starts, and switched
// on while a reader stops.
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
        // setActive tells Qt's accessibility observers directly, so the switch can be read without
        // turning the event loop.
        QAccessible::setActive(step.screenReader);
        EXPECT_EQ(announce.isChecked(), step.checked) << step.what;
    }

    // The last step left the item checked, so this trigger unchecks it.
    announce.trigger();  // the rider turns it off
    EXPECT_FALSE(announce.isChecked());
    QAccessible::setActive(false);
    QAccessible::setActive(true);
    EXPECT_FALSE(announce.isChecked()) << "a screen reader that starts again leaves the rider's choice";

    menu.chooseAnnouncing(true);
    QAccessible::setActive(false);
    EXPECT_TRUE(announce.isChecked()) << "a choice kept from an earlier run stays";
}

// Three runs share one settings file, the only thing that carries a choice from one to the next.
TEST(NarrationSwitch, IsKeptOnlyOnceTheRiderTurnsIt)
{
    const QTemporaryDir dir;
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "settings.ini";
    // Session and store are both gone when this returns, the session first, so the file is looked
    // at only after anything written on closing.
    const auto run = [&file](const auto& ride) {
        settings::SettingsStore store(file, [](std::string_view) {});
        int alerts = 0;
        DesktopSession session(Options{}, silentSound(alerts));
        session.keepSettingsIn(store);
        session.start();
        ride(session.boardMenu().announceNarration());
    };
    // A missing file reads as empty text, so the search below then fails.
    const auto written = [&file] {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };

    run([](QAction& announce) {
        QAccessible::setActive(true);
        EXPECT_TRUE(announce.isChecked());
    });
    EXPECT_FALSE(std::filesystem::exists(file)) << "following the screen reader is no choice of the rider's";

    // The reader must be active first: the trigger flips the state, and from unchecked it would
    // turn announcing on.
    run([](QAction& announce) {
        QAccessible::setActive(true);
        announce.trigger();  // off
    });
    EXPECT_NE(written().find("announce_narration = false\n"), std::string::npos) << written();

    // With a reader active, a switch that merely followed it would be checked, so unchecked must
    // come from the file.
    run([](QAction& announce) {
        QAccessible::setActive(true);
        EXPECT_FALSE(announce.isChecked()) << "the rider's choice of the last run";
    });
}

}  // namespace
}  // namespace orvenna::desktop
