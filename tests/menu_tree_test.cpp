// The menu bar's tree as the window's design has it: each top menu with its
// entries in order, and the command that stands alone on the bar.
#include <gtest/gtest.h>

#include <vector>

#include "board/menu_tree.h"

namespace orvenna {
namespace {

using enum MenuId;

std::vector<MenuId> entriesOf(MenuId top)
{
    std::vector<MenuId> entries;
    for (const MenuId id : menuEntries(top))
        entries.push_back(id);
    return entries;
}

TEST(MenuTree, EachTopMenuHasTheEntriesAfterIt)
{
    struct Case {
        MenuId top;
        std::vector<MenuId> entries;
    };
    for (const Case& c : {Case{mnusen,
                               {mnu405, sepa1, mnu413, sepa6, mnu414, sepa2, mnu425, sepa7, mnu435, sepa3, mnCancel}},
                          Case{mnuacc, {mnsign, sepa4, mnnosign}}, Case{mnyoji, {mntell, mntoile}},
                          Case{Colormnu, {hyojimnu, hyohaimnu, jokyomojimnu, jokyomnu, senromnu, bodymnu, body2mnu}},
                          Case{mnuEnd, {}}}) {
        EXPECT_EQ(entriesOf(c.top), c.entries) << design(c.top).name;
        EXPECT_EQ(hasEntries(c.top), !c.entries.empty()) << design(c.top).name;
    }
}

}  // namespace
}  // namespace orvenna
