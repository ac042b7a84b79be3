#include "desktop/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

#include "desktop/board_widget.h"
#include "desktop/form_menus.h"
#include "desktop/window_icon.h"

namespace orvenna::desktop {

MainWindow::MainWindow(const Board& board)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      model_(board),
      board_(new BoardWidget(board, this)),
      menus_(new FormMenus(board, *menuBar()))
{
    setCentralWidget(board_);
    setWindowIcon(trainIcon());
    showCaption();
    // The client area keeps its design size: the window cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::showCaption()
{
    setWindowTitle(QString::fromStdString(model_.formCaption()));
}

void MainWindow::refresh(const std::vector<ControlRef>& changed)
{
    for (ControlRef control : changed) {
        if (control.kind == ControlKind::Form)
            showCaption();
        else if (control.kind == ControlKind::Menu)
            menus_->apply(static_cast<MenuId>(control.index));
    }
    board_->refresh(changed);
}

void MainWindow::giveInitialFocus()
{
    // Return already works on that button: its focus frame shows from the start,
    // not only once the keyboard has moved the focus.
    setAttribute(Qt::WA_KeyboardFocusChange);
    board_->button(formDesign().initialFocus)->setFocus(Qt::OtherFocusReason);
}

void MainWindow::endProgram()
{
    ending_ = true;
    close();
    QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!ending_)
        emit closeRequested();
    event->accept();
}

}  // namespace orvenna::desktop
