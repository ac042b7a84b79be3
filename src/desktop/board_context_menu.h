#pragma once

#include <QAccessible>
#include <QObject>

#include "companion/companion_texts.h"

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace orvenna::desktop {

// The board's own context menu, which the behaviour does not use: it opens the
// ride companion and keeps the main window above others for this run. It comes
// up on a right click anywhere on the board, the menu key and Shift+F10; the
// companion also opens with its own shortcut. Its switch for announcing the
// narration is on while a screen reader listens, until the rider turns it.
class BoardContextMenu final : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    BoardContextMenu(QWidget& window, QWidget& board, companion::Language language);
    ~BoardContextMenu() override;

    QMenu& menu() const { return *menu_; }
    QAction& openCompanion() const { return *openCompanion_; }
    QAction& alwaysOnTop() const { return *alwaysOnTop_; }
    QAction& announceNarration() const { return *announceNarration_; }

    static QKeySequence companionShortcut();

signals:
    void companionRequested();

private:
    void popUpAt(const QPoint& global);
    void keepOnTop(bool on);
    void accessibilityActiveChanged(bool active) override;

    QWidget& window_;
    QWidget& board_;
    QMenu* menu_;
    QAction* openCompanion_;
    QAction* alwaysOnTop_;
    QAction* announceNarration_;
    bool announcingChosen_ = false;  // by the rider, after which the switch stays as set
};

}  // namespace orvenna::desktop
