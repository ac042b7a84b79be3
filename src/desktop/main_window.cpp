#include "desktop/main_window.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/board_widget.h"
#include "desktop/form_menus.h"
#include "desktop/window_icon.h"
#include "platform/hot_path.h"

namespace orvenna::desktop {

namespace {

// Screen readers see the window as a window, not as a pane inside one.
QAccessibleInterface* accessibleWindow(const QString& className, QObject* object)
{
    if (className != QLatin1String(MainWindow::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

MainWindow::MainWindow(const Board& board)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      model_(board),
      board_(new BoardWidget(board, this)),
      menuBar_(new QMenuBar(this)),
      menus_(new FormMenus(board, *menuBar_))
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleWindow), true);
    (void)factoryInstalled;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(board_);
    // The client area keeps its design size: the window cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setWindowIcon(trainIcon());
    showCaption();
}

void MainWindow::showCaption()
{
    setWindowTitle(QString::fromStdString(model_.formCaption()));
}

ORVENNA_HOT_PATH void MainWindow::refresh(const std::vector<ControlRef>& changed)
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

// The window keeps its design size. A title bar that Qt draws itself (on a
// Wayland compositor that draws none) has a maximise button whatever the
// window's hints say; the maximised state it asks for is taken back at once,
// so that the window stays where it is.
void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && windowState().testFlag(Qt::WindowMaximized))
        setWindowState(windowState() & ~Qt::WindowMaximized);
    QWidget::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!ending_)
        emit closeRequested();
    event->accept();
}

}  // namespace orvenna::desktop
