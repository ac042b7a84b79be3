/*
 * Recolours the scenery of the window view when one of three buttons is clicked. A table row pairs
 * a button with its colours, and registration binds the rows to one shared function, so a further
 * tint needs only a further row.
 */
#include "extras/view_tint.h"

#include <array>
#include <optional>

#include "board/control_roles.h"
#include "board/form.h"

namespace orvenna::extras {

namespace {
using namespace roles;
using colours::lightGreen;
using colours::treeGreen;

struct ViewTint {
    ButtonId button;
    Colour buildingBack;
    Colour coniferText;
    Colour ballTreeText;
    Colour heavyBallTreeText;
    Colour heavyConiferText;
    std::optional<bool> starsShown;  // nothing: the stars stay as they are
};

constexpr std::array kViewTints = {
    ViewTint{ButtonId::Command4, Colour::rgb(0xC0C0FF), treeGreen, treeGreen, lightGreen, lightGreen, false},
    ViewTint{ButtonId::Command5, Colour::rgb(0xE0E0E0), treeGreen, treeGreen, lightGreen, lightGreen,
             std::nullopt},
    ViewTint{ButtonId::Command6, Colour::rgb(0xC0FFFF), Colour::rgb(0x00C0C0), Colour::rgb(0x0040C0),
             Colour::rgb(0x0000C0), Colour::rgb(0x00FFFF), true},
};

void applyViewTint(Form& form, const ViewTint& tint)
{
    Board& board = form.board();
    board.setBackColor(building, tint.buildingBack);
    board.setForeColor(conifer, tint.coniferText);
    board.setForeColor(ballTree, tint.ballTreeText);
    board.setForeColor(heavyBallTree, tint.heavyBallTreeText);
    board.setForeColor(heavyConifer, tint.heavyConiferText);
    // Tests whether a value is present, not whether it is true: Command4's false enters the loop
    // and hides the stars, while Command5's nullopt skips it and their present visibility stays.
    if (tint.starsShown)
        for (LabelId star : autumnStars)
            board.setVisible(star, *tint.starsShown);
}
}  // namespace

void registerViewTintHandlers(Handlers& handlers)
{
    handlers.addRows(kViewTints, [](const ViewTint& row) { return onClick(row.button); }, applyViewTint);
}

}  // namespace orvenna::extras
