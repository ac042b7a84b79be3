#pragma once

#include <cstdint>

namespace orvenna {

// Every control of the window, by the name it has in the window's design. The
// enumerators of each kind run in the order of their numbers, so a control's
// enumerator is also its index in the board's tables.

enum class LabelId : std::uint8_t {
    Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11,
    Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20, Label21,
    Label22, Label23, Label24, Label25, Label26, Label27, Label28, Label29, Label30, Label31,
    Label32, Label33, Label34, Label35, Label36, Label37, Label38, Label39, Label40, Label41,
    Label42, Label43, Label44, Label45, Label46, Label47, Label48, Label49, Label50, Label51,
    Label52, Label53, Label54, Label55, Label56, Label57, Label58, Label59, Label60, Label61,
    Label62, Label63, Label64, Label65, Label66, Label67, Label68, Label69, Label70, Label71,
    Label72, Label73, Label74, Label75, Label76, Label77, Label78, Label79, Label80, Label81,
    Label82, Label83, Label84, Label85, Label86, Label87, Label88, Label89, Label90, Label91,
    Label92, Label93, Label94, Label95, Label96, Label97, Label98, Label99, Label100, Label101,
    Label102, Label103, Label104, Label105, Label106, Label107, Label108, Label109, Label110,
    Label111, Label112, Label113, Label114, Label115, Label116, Label117, Label118, Label119,
    Label120, Label121, Label122, Label123, Label124, Label125, Label126, Label127, Label128,
    Label129, Label130, Label131
};
inline constexpr int kLabelCount = 131;

enum class LineId : std::uint8_t {
    Line1, Line2, Line3, Line4, Line5, Line6, Line7, Line8, Line9, Line10, Line11, Line12,
    Line13, Line14, Line15, Line16, Line17, Line18, Line19, Line20, Line21, Line22, Line23,
    Line24, Line25, Line26, Line27, Line28, Line29, Line30, Line31, Line32, Line33, Line34,
    Line35, Line36, Line37, Line38, Line39, Line40, Line41, Line42, Line43, Line44, Line45,
    Line46, Line47, Line48, Line49, Line50, Line51, Line52, Line53
};
inline constexpr int kLineCount = 53;

enum class ButtonId : std::uint8_t { Command1, Command2, Command4, Command5, Command6 };
inline constexpr int kButtonCount = 5;

// Menus and their commands in menu-bar order; a top menu is followed by its entries.
enum class MenuId : std::uint8_t {
    mnusen, mnu405, sepa1, mnu413, sepa6, mnu414, sepa2, mnu425, sepa7, mnu435, sepa3, mnCancel,
    mnuacc, mnsign, sepa4, mnnosign,
    mnyoji, mntell, mntoile,
    Colormnu, hyojimnu, hyohaimnu, jokyomojimnu, jokyomnu, senromnu, bodymnu, body2mnu,
    mnuEnd
};
inline constexpr int kMenuCount = 28;

enum class TimerId : std::uint8_t {
    Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7, Timer8,
    Timer9, Timer10, Timer11, Timer12, Timer13, Timer14, Timer15, Timer16
};
inline constexpr int kTimerCount = 16;

template <class Id>
constexpr int index(Id id)
{
    return static_cast<int>(id);
}

}  // namespace orvenna
