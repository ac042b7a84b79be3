/*
 * Holds the form, button, menu and timer tables as compile-time constants and hands them out as
 * references or spans over static storage, so a caller may keep them for the whole run. A
 * control's enumerator is its row number here, so rows and enumerators must change together. The
 * name searches go the other way: they find a row by its name and turn its position back into an
 * enumerator, reading the label table through labelDesigns.
 */
#include <algorithm>

#include "board/catalogue.h"
#include "board/catalogue_checks.h"

namespace orvenna {

namespace {

using enum MenuId;

constexpr FormDesign kForm = {"Orvenna", 11220, 2175, colours::buttonFace, ButtonId::Command1};

// name, left, top, width, height, caption, tab index
constexpr std::array<ButtonDesign, kButtonCount> kButtons = {{
    {"Command1", 7860, 1785, 1215, 330, "終了", 0},
    {"Command2", 4950, 1815, 1650, 300, "クリックして選択", 1},
    {"Command4", 11070, 1560, 90, 225, "", 2},
    {"Command5", 11040, 1695, 60, 180, "", 3},
    {"Command6", 10755, 1755, 135, 180, "", 4},
}};

// name, caption, parent menu
constexpr std::array<MenuDesign, kMenuCount> kMenus = {{
    {"mnusen", "クリックして選択", std::nullopt},
    {"mnu405", "こだま405号(東京7:10発新大阪行き)", mnusen},
    {"sepa1", "-", mnusen},
    {"mnu413", "こだま413号(東京10:10発新大阪行き)", mnusen},
    {"sepa6", "-", mnusen},
    {"mnu414", "こだま414号(新大阪12:00発東京行き)", mnusen},
    {"sepa2", "-", mnusen},
    {"mnu425", "こだま425号(東京15:10発新大阪行き)", mnusen},
    {"sepa7", "-", mnusen},
    {"mnu435", "こだま435号(東京19:07発新大阪行き)", mnusen},
    {"sepa3", "-", mnusen},
    {"mnCancel", "キャンセル", mnusen},
    {"mnuacc", "アクセサリ", std::nullopt},
    {"mnsign", "発車の合図をする", mnuacc},
    {"sepa4", "-", mnuacc},
    {"mnnosign", "発車の合図をしない", mnuacc},
    {"mnyoji", "用事", std::nullopt},
    {"mntell", "電話", mnyoji},
    {"mntoile", "トイレ", mnyoji},
    {"Colormnu", "色設定", std::nullopt},
    {"hyojimnu", "表示板の文字", Colormnu},
    {"hyohaimnu", "表示板の背景", Colormnu},
    {"jokyomojimnu", "進行状況表示板の文字", Colormnu},
    {"jokyomnu", "進行状況表示板の背景", Colormnu},
    {"senromnu", "線路", Colormnu},
    {"bodymnu", "車体(ひかり)", Colormnu},
    {"body2mnu", "車体(のぞみ)", Colormnu},
    {"mnuEnd", "終了", std::nullopt},
}};

// name, interval in ms, running when the window opens
constexpr std::array<TimerDesign, kTimerCount> kTimers = {{
    {"Timer1", 1000, false},
    {"Timer2", 1000, false},
    {"Timer3", 1000, false},
    {"Timer4", 1000, false},
    {"Timer5", 400, true},
    {"Timer6", 1000, false},
    {"Timer7", 10000, true},
    {"Timer8", 1000, false},
    {"Timer9", 200, false},
    {"Timer10", 200, false},
    {"Timer11", 1000, false},
    {"Timer12", 1000, false},
    {"Timer13", 1000, true},
    {"Timer14", 1000, false},
    {"Timer15", 1000, false},
    {"Timer16", 1000, false},
}};

// The same check would reject the buttons, whose third row is Command4, and the menus, whose names
// share no numbered prefix.
static_assert(catalogue::numberedInOrder(kTimers, "Timer"), "timers must be Timer1, Timer2, ... in order");

// The match is exact and case-sensitive, and the first row wins. Id must be the enumeration that
// numbers the rows of Designs, since nothing here ties the two together.
template <class Id, class Designs>
std::optional<Id> findByName(const Designs& designs, std::string_view name)
{
    auto found = std::find_if(designs.begin(), designs.end(),
                              [name](const auto& d) { return d.name == name; });
    if (found == designs.end())
        return std::nullopt;
    // The position is the enumerator's value, whatever number the name carries: "Command4" is
    // found at position 2 and gives the ButtonId with value 2.
    return static_cast<Id>(found - designs.begin());
}

}  // namespace

const FormDesign& formDesign() { return kForm; }
std::span<const ButtonDesign, kButtonCount> buttonDesigns() { return kButtons; }
std::span<const MenuDesign, kMenuCount> menuDesigns() { return kMenus; }
std::span<const TimerDesign, kTimerCount> timerDesigns() { return kTimers; }

std::optional<LabelId> findLabel(std::string_view name) { return findByName<LabelId>(labelDesigns(), name); }
std::optional<ButtonId> findButton(std::string_view name) { return findByName<ButtonId>(buttonDesigns(), name); }
// Separators are rows like the others, so "sepa1" is found too, at position 2.
std::optional<MenuId> findMenu(std::string_view name) { return findByName<MenuId>(menuDesigns(), name); }

}  // namespace orvenna
