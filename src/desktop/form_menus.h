#pragma once

#include <QObject>
#include <array>
#include <vector>

#include "board/board.h"

class QAction;
class QMenu;
class QMenuBar;

namespace orvenna::desktop {

// The window's menus: the menu bar in design order, and pop-up copies of the
// top menus. Opening a top menu from the menu bar is reported as opened(); a
// pop-up copy reports only the command chosen from it.
class FormMenus final : public QObject {
    Q_OBJECT
public:
    FormMenus(const Board& board, QMenuBar& menuBar);

    // Shows a top menu as a pop-up and returns at once: at the mouse after a
    // click, below the focused button when it was pressed from the keyboard.
    void popUp(MenuId top);
    // Makes every action of a menu entry follow the board's visibility and language.
    void apply(MenuId id);
    // Shows a check mark on every copy of a command, or none.
    void check(MenuId id, bool checked);
    QMenu* barMenu(MenuId top) const;
    QAction* barAction(MenuId id) const;

signals:
    void opened(MenuId top);
    void chosen(MenuId command);

private:
    QMenu* build(MenuId top, QWidget* parent);
    QAction* track(MenuId id, QAction* action);
    QString shown(std::string_view caption) const;
    static QPoint popUpPlace();

    const Board& board_;
    QWidget* owner_;
    std::array<std::vector<QAction*>, kMenuCount> actions_;
    std::array<QMenu*, kMenuCount> barMenus_{};
    std::array<QMenu*, kMenuCount> popUps_{};
};

}  // namespace orvenna::desktop
