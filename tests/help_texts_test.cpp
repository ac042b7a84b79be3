#include <gtest/gtest.h>

#include "companion/help_texts.h"

namespace orvenna::companion {
namespace {

// The About box names the files of the run and, where the desktop places the
// windows, that their places are not remembered.
TEST(AboutText, SaysWhereThePlacesOfTheWindowsAreNotRemembered)
{
    const struct {
        language::Language language;
        const char* settingsLine;
        const char* placesLine;
    } cases[] = {
        {language::Language::Japanese, "設定ファイル：/home/rider/settings",
         "Wayland では窓の位置をデスクトップが決めるため、位置は覚えません。"},
        {language::Language::English, "Settings file: /home/rider/settings",
         "On Wayland the desktop places the windows, so their places are not remembered."},
    };
    for (const auto& c : cases) {
        const std::string kept = aboutText(c.language, {"/home/rider/settings", "/usr/share/orvenna", true});
        const std::string notKept = aboutText(c.language, {"/home/rider/settings", "/usr/share/orvenna", false});
        EXPECT_NE(kept.find(c.settingsLine), std::string::npos) << kept;
        EXPECT_EQ(kept.find(c.placesLine), std::string::npos) << kept;
        EXPECT_EQ(notKept, kept + "\n\n" + c.placesLine);
    }
}

}  // namespace
}  // namespace orvenna::companion
