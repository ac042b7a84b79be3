#include "extras/view_tint.h"

#include <array>
#include <optional>

#include "board/form.h"

namespace orvenna::extras {

namespace {
using enum LabelId;
using colours::lightGreen;
using colours::treeGreen;

struct ViewTint {
    ButtonId button;
    Colour building;       // background of Label79
    Colour conifer;        // text of Label75
    Colour ballTree;       // text of Label78
    Colour heavyBallTree;  // text of Label82
    Colour heavyConifer;   // text of Label90
    std::optional<bool> starsShown;  // nothing: the stars stay as they are
};

constexpr std::array kViewTints = {
    ViewTint{ButtonId::Command4, Colour::rgb(0xC0C0FF), treeGreen, treeGreen, lightGreen, lightGreen, false},
    ViewTint{ButtonId::Command5, Colour::rgb(0xE0E0E0), treeGreen, treeGreen, lightGreen, lightGreen,
             std::nullopt},
    ViewTint{ButtonId::Command6, Colour::rgb(0xC0FFFF), Colour::rgb(0x00C0C0), Colour::rgb(0x0040C0),
             Colour::rgb(0x0000C0), Colour::rgb(0x00FFFF), true},
};

constexpr std::array kAutumnStars = {Label104, Label105, Label106, Label107};

void applyViewTint(Form& form, const ViewTint& tint)
{
    Board& board = form.board();
    board.setBackColor(Label79, tint.building);
    board.setForeColor(Label75, tint.conifer);
    board.setForeColor(Label78, tint.ballTree);
    board.setForeColor(Label82, tint.heavyBallTree);
    board.setForeColor(Label90, tint.heavyConifer);
    if (tint.starsShown)
        for (LabelId star : kAutumnStars)
            board.setVisible(star, *tint.starsShown);
}
}  // namespace

void registerViewTintHandlers(Handlers& handlers)
{
    handlers.addRows(kViewTints, [](const ViewTint& row) { return onClick(row.button); }, applyViewTint);
}

}  // namespace orvenna::extras
