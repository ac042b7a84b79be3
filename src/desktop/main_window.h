#pragma once

#include <QWidget>
#include <vector>

#include "board/board.h"

class QMenuBar;

namespace orvenna::desktop {

class BoardWidget;
class FormMenus;

// The one window: fixed size, title from the board, the menu bar and the board.
// A plain widget with the menu bar in its layout: a QMainWindow's layout for
// tool bars and docks, which this window never has, would cost about half a
// megabyte of resident library code.
class MainWindow final : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(const Board& board);

    BoardWidget& boardWidget() const { return *board_; }
    QMenuBar* menuBar() const { return menuBar_; }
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
    void changeEvent(QEvent* event) override;

private:
    void showCaption();

    const Board& model_;
    BoardWidget* board_;
    QMenuBar* menuBar_;
    FormMenus* menus_;
    bool ending_ = false;
};

}  // namespace orvenna::desktop
