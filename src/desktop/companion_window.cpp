#include "desktop/companion_window.h"

#include <QCheckBox>
#include <QScreen>
#include <QSpinBox>
#include <QShortcut>
#include <QWindow>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "desktop/companion_accessible.h"
#include "desktop/companion_placement.h"
#include "desktop/qt_text.h"
#include "desktop/ride_page.h"
#include "desktop/train_choice_page.h"
#include "desktop/window_system_abilities.h"

namespace orvenna::desktop {

namespace {
// Often enough for a countdown in seconds at the fastest rate the eye can follow.
constexpr int kRefreshMs = 100;
constexpr QSize kLeast(420, 240);
}  // namespace

CompanionWindow::CompanionWindow(const Form& form, const companion::NarrationLog& log,
                                 companion::Language language, QWidget* parent)
    : QWidget(parent, Qt::Window),
      form_(form),
      log_(log),
      language_(language),
      pages_(new QStackedWidget(this)),
      choice_(new TrainChoicePage(language, pages_)),
      ride_(new RidePage(language, pages_))
{
    setObjectName(QStringLiteral("companion"));
    exposeAsWindow(*this);
    setWindowTitle(toQString(companion::captions(language).windowTitle));  // its icon is its parent's, the board's
    pages_->addWidget(choice_);
    pages_->addWidget(ride_);
    showPage(*choice_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);
    connect(&notifier_, &DesktopNotifier::unavailable, ride_, &RidePage::showRemindersUnavailable);
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);
    connect(choice_, &TrainChoicePage::trainChosen, this, &CompanionWindow::trainChosen);
    connect(&ticking_, &QTimer::timeout, this, &CompanionWindow::refresh);
    ticking_.setInterval(kRefreshMs);
}

// What the page shown needs: no more, so that no empty frame stands around it.
QSize CompanionWindow::wanted() const
{
    return pages_->currentWidget()->sizeHint();
}

// Only the page shown counts for the window's size: the pages' stack would
// otherwise hold the window at the larger page's least size, and the choice
// would stand in the ride's frame with empty space below it.
void CompanionWindow::showPage(QWidget& page)
{
    for (QWidget* each : {static_cast<QWidget*>(choice_), static_cast<QWidget*>(ride_)}) {
        const QSizePolicy::Policy policy = each == &page ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        each->setSizePolicy(policy, policy);
    }
    pages_->setCurrentWidget(&page);
}

// Beside the board where the program places windows; elsewhere at a size that
// lets the compositor show both, as a transient window of the board (its
// parent), which the compositor keeps above the board.
void CompanionWindow::placeBesideBoard(const QWidget& board)
{
    const QWidget& window = *board.window();
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QScreen* screen = board.screen();
    const PlacingRoom placing{
        .boardFrame = frame,
        .frameMargins = QMargins(client.left() - frame.left(), client.top() - frame.top(),
                                 frame.right() - client.right(), frame.bottom() - client.bottom()),
        .room = screen != nullptr ? screen->availableGeometry() : QRect(frame.topLeft(), wanted()),
        .wanted = wanted(),
        .least = kLeast,
    };
    if (!placesWindows()) {
        resize(sizeToLeaveTheBoardInSight(placing));
        return;
    }
    const CompanionPlace place = placeBeside(placing);
    resize(place.size);
    // A window's move() places its frame, where setGeometry() would place its client area.
    move(place.frameTopLeft);
}

void CompanionWindow::open(const QWidget& board)
{
    if (!placed_) {
        refresh();
        placeBesideBoard(board);
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

void CompanionWindow::placeAt(const QPoint& frameTopLeft, const QSize& size)
{
    resize(size);
    move(frameTopLeft);
    placed_ = true;
}

bool CompanionWindow::showsRide() const { return pages_->currentWidget() == ride_; }

void CompanionWindow::refresh()
{
    if (const std::optional<companion::RideMoment> moment = companion::rideMoment(form_, log_)) {
        if (pages_->currentWidget() != ride_) {
            showPage(*ride_);
            ride_->showAt(*moment, log_.rides());
            if (placed_)
                resize(size().expandedTo(wanted()));  // the ride shows more than the choice did
        }
        namePages(toQString(companion::trainName(moment->train, language_)));
        ride_->showAt(*moment, log_.rides());
        remind(*moment);
    } else {
        if (pages_->currentWidget() != choice_)
            showPage(*choice_);
        namePages(toQString(companion::captions(language_).chooseTrain));
        choice_->showAt(companion::secondOfDay(form_.localTime()));
    }
}

// The pages are read by what the one shown is about.
void CompanionWindow::namePages(const QString& name)
{
    if (pages_->accessibleName() != name)
        pages_->setAccessibleName(name);
}

// By the program's own clock, so that --clock and --rate apply.
void CompanionWindow::remind(const companion::RideMoment& moment)
{
    if (!ride_->remindMe().isChecked())
        return;
    const companion::Timetable& stops = companion::timetable(moment.train);
    for (const companion::Reminder& r : reminders_.due(stops, moment.running, moment.secondOfDay,
                                                       ride_->reminderMinutes().value(), ride_->reminderStop(),
                                                       moment.ride))
        notifier_.notify(toQString(companion::reminderTitle(moment.train, language_)),
                         toQString(companion::reminderText(r, stops, language_)));
}

// Once the window exists, through its handle, as the board does, so that it
// stays mapped. Before, as a flag of the widget: making the native window this
// early would make a move() place its client area instead of its frame, whose
// size is known only once the window manager has framed it.
void CompanionWindow::keepOnTop(bool on)
{
    if (windowHandle() != nullptr)
        windowHandle()->setFlag(Qt::WindowStaysOnTopHint, on);
    else
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

void CompanionWindow::showEvent(QShowEvent* event)
{
    // Done before the timer starts, since the first tick comes only after a full interval and the
    // page would be out of date until then.
    refresh();
    ticking_.start();
    QWidget::showEvent(event);
}

void CompanionWindow::hideEvent(QHideEvent* event)
{
    if (!ride_->remindMe().isChecked())  // reminders come with the window closed too
        ticking_.stop();
    QWidget::hideEvent(event);
}

}  // namespace orvenna::desktop
