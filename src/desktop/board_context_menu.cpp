/*
 * Builds the board's context menu and keeps its captions, check marks and enabled items up to
 * date. The constructor makes the actions, fills the language list, sets the texts through
 * showLanguage and only then connects the signals. Choices leave as signals, except always-on-top,
 * which is applied to the window here. The switch for announcing narrations follows the screen
 * reader until someone chooses a setting, which announcingChosen_ records.
 */
#include "desktop/board_context_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QShortcut>
#include <QWindow>

#include "desktop/fonts.h"
#include "desktop/qt_text.h"
#include "desktop/window_system_abilities.h"

namespace orvenna::desktop {

// Members are initialised in the order the class declares them, so that order, not the one written
// here, decides the order of the menu's items. The comma expression puts the separator in just
// before howToUse_.
BoardContextMenu::BoardContextMenu(QWidget& window, QWidget& board, companion::Language language)
    : QObject(&window),
      window_(window),
      board_(board),
      menu_(new QMenu(&board)),
      openCompanion_(menu_->addAction(QString())),
      alwaysOnTop_(menu_->addAction(QString())),
      announceNarration_(menu_->addAction(QString())),
      languageMenu_(menu_->addMenu(QString())),
      restoreColours_(menu_->addAction(QString())),
      howToUse_((menu_->addSeparator(), menu_->addAction(QString()))),
      about_(menu_->addAction(QString())),
      language_(language)
{
    menu_->setObjectName(QStringLiteral("boardContextMenu"));
    // Only the items given a tooltip show one: why they cannot be chosen.
    menu_->setToolTipsVisible(true);
    openCompanion_->setObjectName(QStringLiteral("openCompanion"));
    openCompanion_->setShortcut(companionShortcut());
    openCompanion_->setShortcutContext(Qt::WindowShortcut);
    // Added to the window as well, so that the shortcut works with the menu closed.
    window.addAction(openCompanion_);
    alwaysOnTop_->setObjectName(QStringLiteral("alwaysOnTop"));
    alwaysOnTop_->setCheckable(true);
    announceNarration_->setObjectName(QStringLiteral("announceNarration"));
    announceNarration_->setCheckable(true);
    announceNarration_->setChecked(QAccessible::isActive());
    // Qt keeps the bare pointer, so the destructor has to take it back.
    QAccessible::installActivationObserver(this);
    languageMenu_->setObjectName(QStringLiteral("languageMenu"));
    auto* oneLanguage = new QActionGroup(languageMenu_);
    for (companion::Language each : language::offeredLanguages()) {
        QAction* action = languageMenu_->addAction(toQString(companion::nativeLanguageName(each)));
        // Each name in its own language's Gothic, which has its characters.
        action->setFont(defaultFont(each));
        action->setObjectName(QStringLiteral("language-") + toQString(language::languageCode(each)));
        action->setCheckable(true);
        // The group is exclusive: checking one language unchecks the one before.
        oneLanguage->addAction(action);
        connect(action, &QAction::triggered, this, [this, each] { emit languageChosen(each); });
        // Indexed by the enum's value, as showLanguage looks it up. A language that is not offered
        // has no action here and must not be passed to showLanguage.
        languages_[static_cast<std::size_t>(each)] = action;
    }
    restoreColours_->setObjectName(QStringLiteral("restoreColours"));
    howToUse_->setObjectName(QStringLiteral("howToUse"));
    about_->setObjectName(QStringLiteral("about"));
    // Needs the language actions made above, one of which it checks.
    showLanguage(language);

    // The board's buttons pass on the context menu they do not use.
    board.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&board, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popUpAt(board_.mapToGlobal(at)); });
    auto* shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &window);
    connect(shiftF10, &QShortcut::activated, this, [this] {
        const QWidget* focus = QApplication::focusWidget();
        // The menu opens at the middle of the focused control, or of the board when the focus is
        // elsewhere or on the board itself.
        const QWidget* anchor = focus != nullptr && board_.isAncestorOf(focus) ? focus : &board_;
        popUpAt(anchor->mapToGlobal(anchor->rect().center()));
    });
    connect(openCompanion_, &QAction::triggered, this, &BoardContextMenu::companionRequested);
    // Listens to toggled, not triggered, so that the window also follows when showOnTopSupport
    // clears the check mark.
    connect(alwaysOnTop_, &QAction::toggled, this, &BoardContextMenu::keepOnTop);
    // Asked again at each opening, so the item reflects what the window system supports at that
    // moment.
    connect(menu_, &QMenu::aboutToShow, this, &BoardContextMenu::showOnTopSupport);
    // Only a user's click emits triggered. The setChecked in accessibilityActiveChanged does not,
    // so following the screen reader never counts as a choice.
    connect(announceNarration_, &QAction::triggered, this, [this] { announcingChosen_ = true; });
}

BoardContextMenu::~BoardContextMenu() { QAccessible::removeActivationObserver(this); }

void BoardContextMenu::showLanguage(companion::Language language)
{
    // Stored first, because showOnTopSupport at the end reads it to word the tooltip.
    language_ = language;
    const companion::Captions& captions = companion::captions(language);
    openCompanion_->setText(toQString(captions.openCompanion));
    alwaysOnTop_->setText(toQString(captions.alwaysOnTop));
    announceNarration_->setText(toQString(captions.announceNarration));
    languageMenu_->setTitle(toQString(captions.languageMenu));
    restoreColours_->setText(toQString(captions.restoreColours));
    howToUse_->setText(toQString(captions.howToUse));
    about_->setText(toQString(captions.about));
    // setChecked does not emit triggered, so showing a language does not send languageChosen
    // again.
    languages_[static_cast<std::size_t>(language)]->setChecked(true);
    showOnTopSupport();
}

void BoardContextMenu::showOnTopSupport()
{
    const companion::Captions& captions = companion::captions(language_);
    const OnTopSupport support = onTopSupport();
    const std::string& why = support == OnTopSupport::NotOnWayland         ? captions.onTopNotOnWayland
                             : support == OnTopSupport::NotByWindowManager ? captions.onTopNotByWindowManager
                                                                           : std::string();
    alwaysOnTop_->setEnabled(support == OnTopSupport::Kept);
    alwaysOnTop_->setToolTip(toQString(why));
    // Clearing the mark also drops the window flag through keepOnTop. It is not set again when
    // support returns; the user has to choose it anew.
    if (support != OnTopSupport::Kept)
        alwaysOnTop_->setChecked(false);
}

QKeySequence BoardContextMenu::companionShortcut() { return QKeySequence(Qt::CTRL | Qt::Key_T); }

void BoardContextMenu::chooseAnnouncing(bool on)
{
    // setChecked emits no triggered signal, so the choice is recorded by hand. Without this the
    // next screen reader to start or stop would overrule it.
    announcingChosen_ = true;
    announceNarration_->setChecked(on);
}

// A screen reader that starts or stops turns the switch with it.
void BoardContextMenu::accessibilityActiveChanged(bool active)
{
    if (!announcingChosen_)
        announceNarration_->setChecked(active);
}

// popup returns at once, without waiting for a choice as exec would; the result arrives through
// the actions' signals.
void BoardContextMenu::popUpAt(const QPoint& global) { menu_->popup(global); }

// Through the window handle the window stays mapped and only its state changes;
// QWidget::setWindowFlag would hide it and make a new native window.
void BoardContextMenu::keepOnTop(bool on)
{
    // Called for its effect: it creates the native window if there is none yet, without which
    // windowHandle would return null.
    window_.winId();
    window_.windowHandle()->setFlag(Qt::WindowStaysOnTopHint, on);
}

}  // namespace orvenna::desktop
