#pragma once

#include <QObject>
#include <array>

#include "companion/companion_texts.h"

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace orvenna::desktop {

// The board's own context menu, which the behaviour does not use: it opens the
// ride companion, keeps the main window above others, switches the language,
// brings the design's colours back and shows the help. It comes up on a right
// click anywhere on the board, the menu key and Shift+F10; the companion also
// opens with its own shortcut.
class BoardContextMenu final : public QObject {
    Q_OBJECT
public:
    BoardContextMenu(QWidget& window, QWidget& board, companion::Language language);

    QMenu& menu() const { return *menu_; }
    QAction& openCompanion() const { return *openCompanion_; }
    QAction& alwaysOnTop() const { return *alwaysOnTop_; }
    QAction& language(companion::Language language) const { return *languages_[static_cast<std::size_t>(language)]; }
    QAction& restoreColours() const { return *restoreColours_; }
    QAction& howToUse() const { return *howToUse_; }
    QAction& about() const { return *about_; }

    // Every text in the language, which the language switch shows as chosen.
    void showLanguage(companion::Language language);

    static QKeySequence companionShortcut();

signals:
    void companionRequested();
    void languageChosen(companion::Language language);

private:
    void popUpAt(const QPoint& global);
    void keepOnTop(bool on);

    QWidget& window_;
    QWidget& board_;
    QMenu* menu_;
    QAction* openCompanion_;
    QAction* alwaysOnTop_;
    QMenu* languageMenu_;
    std::array<QAction*, 2> languages_{};
    QAction* restoreColours_;
    QAction* howToUse_;
    QAction* about_;
};

}  // namespace orvenna::desktop
