#pragma once

#include <QMainWindow>
#include <vector>

#include "board/board.h"

namespace orvenna::desktop {

class BoardWidget;
class FormMenus;

// The one window: fixed size, title from the board, the menu bar and the board.
class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const Board& board);

    BoardWidget& boardWidget() const { return *board_; }
    FormMenus& menus() const { return *menus_; }

    // Brings title, menus and board up to date with the changed controls.
    void refresh(const std::vector<ControlRef>& changed);
    void giveInitialFocus();
    // Closes the window for good and leaves the event loop with status 0.
    void endProgram();

signals:
    // The user asked to close the window with its close box.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showCaption();

    const Board& model_;
    BoardWidget* board_;
    FormMenus* menus_;
    bool ending_ = false;
};

}  // namespace orvenna::desktop
