#pragma once

#include <QAccessible>
#include <QObject>
#include <array>

#include "companion/companion_texts.h"

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace orvenna::desktop {

// The board's own context menu, which the behaviour does not use: it opens the
// ride companion, keeps the main window above others, switches announcing the
// narration and the language, brings the design's colours back and shows the
// help. It comes up on a right click anywhere on the board, the menu key and
// Shift+F10; the companion also opens with its own shortcut. Its switch for
// announcing the narration is on while a screen reader listens, until the
// rider turns it.
class BoardContextMenu final : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    BoardContextMenu(QWidget& window, QWidget& board, companion::Language language);
    ~BoardContextMenu() override;

    QMenu& menu() const { return *menu_; }
    QAction& openCompanion() const { return *openCompanion_; }
    QAction& alwaysOnTop() const { return *alwaysOnTop_; }
    QAction& announceNarration() const { return *announceNarration_; }
    // Sets the switch as the rider chose it, here or in an earlier run.
    void chooseAnnouncing(bool on);
    QAction& language(companion::Language language) const { return *languages_[static_cast<std::size_t>(language)]; }
    QAction& restoreColours() const { return *restoreColours_; }
    QAction& howToUse() const { return *howToUse_; }
    QAction& about() const { return *about_; }

    // Every text in the language, which the language switch shows as chosen.
    void showLanguage(companion::Language language);

    static QKeySequence companionShortcut();

    // Offers "always on top" where the window system keeps a window on top, and
    // otherwise shows it unchosen and disabled, with a tooltip that says why.
    // Asked again each time the menu opens.
    void showOnTopSupport();

signals:
    void companionRequested();
    void languageChosen(companion::Language language);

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
    QMenu* languageMenu_;
    std::array<QAction*, language::kLanguageCount> languages_{};  // null: not offered
    QAction* restoreColours_;
    QAction* howToUse_;
    QAction* about_;
    companion::Language language_;
    bool announcingChosen_ = false;  // by the rider, after which the switch stays as set
};

}  // namespace orvenna::desktop
