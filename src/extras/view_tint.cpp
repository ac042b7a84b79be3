#include "extras/view_tint.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "board/form.h"

namespace orvenna::extras {

namespace {
using enum LabelId;
using colours::lightGreen;
using colours::treeGreen;

struct ViewTint {
    std::string_view handler;
    Colour building;       // background of Label79
    Colour conifer;        // text of Label75
    Colour ballTree;       // text of Label78
    Colour heavyBallTree;  // text of Label82
    Colour heavyConifer;   // text of Label90
    std::optional<bool> starsShown;  // nothing: the stars stay as they are
};

constexpr std::array kViewTints = {
    ViewTint{"Command4_Click", Colour::rgb(0xC0C0FF), treeGreen, treeGreen, lightGreen, lightGreen, false},
    ViewTint{"Command5_Click", Colour::rgb(0xE0E0E0), treeGreen, treeGreen, lightGreen, lightGreen,
             std::nullopt},
    ViewTint{"Command6_Click", Colour::rgb(0xC0FFFF), Colour::rgb(0x00C0C0), Colour::rgb(0x0040C0),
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

template <std::size_t Row>
void viewTintClick(Form& form)
{
    applyViewTint(form, kViewTints[Row]);
}

template <std::size_t... Rows>
void registerRows(Handlers& handlers, std::index_sequence<Rows...>)
{
    (handlers.add(kViewTints[Rows].handler, viewTintClick<Rows>), ...);
}
}  // namespace

void registerViewTintHandlers(Handlers& handlers)
{
    registerRows(handlers, std::make_index_sequence<kViewTints.size()>());
}

}  // namespace orvenna::extras
