#pragma once

#include <QTimer>
#include <QWidget>

#include "board/form.h"
#include "companion/companion_texts.h"
#include "companion/narration_log.h"
#include "companion/reminders.h"
#include "companion/ride_moment.h"
#include "desktop/desktop_notifier.h"

class QStackedWidget;

namespace orvenna::desktop {

class RidePage;
class TrainChoicePage;

// The ride's companion beside the board: the trains to choose from until one
// is chosen, then that train's ride. It reads the form and the log by the
// program's own clock and follows them while it is shown.
class CompanionWindow final : public QWidget {
    Q_OBJECT
public:
    CompanionWindow(const Form& form, const companion::NarrationLog& log, companion::Language language,
                    QWidget* parent = nullptr);

    // Shows the window, beside `board` the first time unless placed before, and raises it.
    void open(const QWidget& board);
    // Gives the window that size, its frame's top left corner there, where open() shows it.
    void placeAt(const QPoint& frameTopLeft, const QSize& size);
    // Brings every part up to the present.
    void refresh();
    // Above every other window, or back among them.
    void keepOnTop(bool on);

    TrainChoicePage& choicePage() const { return *choice_; }
    RidePage& ridePage() const { return *ride_; }
    bool showsRide() const;

signals:
    void trainChosen(MenuId command);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QSize wanted() const;
    void showPage(QWidget& page);
    void remind(const companion::RideMoment& moment);
    void placeBesideBoard(const QWidget& board);
    void namePages(const QString& name);

    const Form& form_;
    const companion::NarrationLog& log_;
    companion::Language language_;
    QStackedWidget* pages_;
    TrainChoicePage* choice_;
    RidePage* ride_;
    QTimer ticking_;
    companion::ReminderClock reminders_;
    DesktopNotifier notifier_;
    bool placed_ = false;
};

}  // namespace orvenna::desktop
