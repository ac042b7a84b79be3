#include "desktop/form_menus.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "board/menu_tree.h"
#include "desktop/qt_text.h"

namespace orvenna::desktop {

namespace {
// A menu whose window and picture of its contents exist only while it is
// shown: a closed menu keeps its entries and state, and its window is made
// again at the next opening.
class MenuWindowWhileShown final : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void hideEvent(QHideEvent* event) override
    {
        QMenu::hideEvent(event);
        // After the hiding has run its course, which still uses the window.
        QTimer::singleShot(0, this, [this] {
            // The menu may have been opened again before this runs, and then it keeps its window.
            if (!isVisible())
                destroy();
        });
    }
};
}  // namespace

QString FormMenus::shown(std::string_view caption) const
{
    return toQString(board_.translator().shown(caption));
}

FormMenus::FormMenus(const Board& board, QMenuBar& menuBar) : QObject(&menuBar), board_(board), owner_(&menuBar)
{
    for (int i = 0; i < kMenuCount; ++i) {
        const MenuDesign& d = menuDesigns()[i];
        if (d.parent)
            continue;
        const auto top = static_cast<MenuId>(i);
        if (!hasEntries(top)) {
            // A top item without entries is a command of the menu bar itself.
            QAction* action = track(top, menuBar.addAction(shown(d.caption)));
            connect(action, &QAction::triggered, this, [this, top] { emit chosen(top); });
            continue;
        }
        QMenu* menu = build(top, &menuBar);
        barMenus_[i] = menu;
        track(top, menuBar.addMenu(menu));
        connect(menu, &QMenu::aboutToShow, this, [this, top] { emit opened(top); });
    }
    for (int i = 0; i < kMenuCount; ++i)
        apply(static_cast<MenuId>(i));
}

QMenu* FormMenus::build(MenuId top, QWidget* parent)
{
    auto* menu = new MenuWindowWhileShown(shown(design(top).caption), parent);
    menu->setObjectName(toQString(design(top).name));
    for (const MenuId id : menuEntries(top)) {
        const MenuDesign& d = design(id);
        if (d.isSeparator()) {
            track(id, menu->addSeparator());
            continue;
        }
        QAction* action = track(id, menu->addAction(shown(d.caption)));
        action->setObjectName(toQString(d.name));
        connect(action, &QAction::triggered, this, [this, id] { emit chosen(id); });
    }
    return menu;
}

QAction* FormMenus::track(MenuId id, QAction* action)
{
    actions_[index(id)].push_back(action);
    return action;
}

void FormMenus::popUp(MenuId top)
{
    QMenu*& menu = popUps_[index(top)];
    if (menu == nullptr) {
        menu = build(top, owner_);
        for (const MenuId id : menuEntries(top))
            apply(id);
    }
    menu->popup(popUpPlace());
}

// A click opens the pop-up at the mouse, as the design does. A button pressed
// from the keyboard has the focus and, most often, not the mouse over it: the
// pop-up opens below it, where the rider is looking.
QPoint FormMenus::popUpPlace()
{
    const QPoint mouse = QCursor::pos();
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return mouse;
    const QRect button(focus->mapToGlobal(QPoint(0, 0)), focus->size());
    return button.contains(mouse) ? mouse : button.bottomLeft() + QPoint(0, 1);
}

void FormMenus::apply(MenuId id)
{
    const MenuState& state = board_.menu(id);
    const MenuDesign& d = design(id);
    const QString caption = d.isSeparator() ? QString() : shown(d.caption);
    for (QAction* action : actions_[index(id)]) {
        action->setVisible(state.visible);
        action->setEnabled(state.enabled);
        if (!d.isSeparator())
            action->setText(caption);
    }
}

void FormMenus::check(MenuId id, bool checked)
{
    for (QAction* action : actions_[index(id)]) {
        action->setCheckable(true);
        action->setChecked(checked);
    }
}

QMenu* FormMenus::barMenu(MenuId top) const
{
    return barMenus_[index(top)];
}

QAction* FormMenus::barAction(MenuId id) const
{
    // The constructor tracks the bar's actions before a pop-up can be built, so the front one is
    // the bar's.
    return actions_[index(id)].empty() ? nullptr : actions_[index(id)].front();
}

}  // namespace orvenna::desktop
