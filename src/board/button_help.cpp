#include "board/button_help.h"

#include <array>

namespace orvenna {

namespace {
// In tab order, as the buttons are.
constexpr std::array<ButtonHelp, kButtonCount> kHelp = {{
    {"", ""},
    {"", ""},
    {"春の景色", "窓の景色を春の色にして、秋の星を隠します"},
    {"いつもの景色", "窓の景色をいつもの色に戻します"},
    {"秋の景色", "窓の景色を秋の色にして、秋の星を出します"},
}};
}  // namespace

const ButtonHelp& buttonHelp(ButtonId id) { return kHelp[index(id)]; }

}  // namespace orvenna
