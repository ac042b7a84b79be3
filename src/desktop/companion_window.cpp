#include "desktop/companion_window.h"

#include <QCheckBox>
#include <QScreen>
#include <QSpinBox>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "desktop/companion_accessible.h"
#include "desktop/qt_text.h"
#include "desktop/ride_page.h"
#include "desktop/train_choice_page.h"

namespace orvenna::desktop {

namespace {
// Often enough for a countdown in seconds at the fastest rate the eye can follow.
constexpr int kRefreshMs = 100;
constexpr int kGap = 8;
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

// Right of the board, left of it or below it, in the first of these spaces
// of the screen that holds the window at its least size, shrunk to fit.
QRect CompanionWindow::placeBeside(const QWidget& board) const
{
    const QSize kPreferred = wanted();
    const QRect frame = board.window()->frameGeometry();
    const QScreen* screen = board.screen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect(frame.topLeft(), kPreferred);
    const QRect spaces[] = {
        QRect(QPoint(frame.right() + kGap, room.top()), room.bottomRight()),
        QRect(room.topLeft(), QPoint(frame.left() - kGap, room.bottom())),
        QRect(QPoint(room.left(), frame.bottom() + kGap), room.bottomRight()),
    };
    for (const QRect& space : spaces) {
        if (space.width() < kLeast.width() || space.height() < kLeast.height())
            continue;
        const QSize size = kPreferred.boundedTo(space.size());
        const bool leftOfBoard = space.right() < frame.left();
        const bool belowBoard = space.top() > frame.bottom();
        const int x = leftOfBoard  ? space.right() - size.width()
                      : belowBoard ? std::clamp(frame.left(), space.left(), space.right() - size.width())
                                   : space.left();
        const int y = std::clamp(frame.top(), space.top(), space.bottom() - size.height());
        return QRect(QPoint(x, y), size);
    }
    return QRect(QPoint(frame.left(), std::min(frame.bottom() + kGap, room.bottom() - kLeast.height())), kLeast);
}

void CompanionWindow::open(const QWidget& board)
{
    if (!placed_) {
        refresh();
        setGeometry(placeBeside(board));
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

// Through the window handle, as the board does, so that the window stays mapped.
void CompanionWindow::keepOnTop(bool on)
{
    winId();
    windowHandle()->setFlag(Qt::WindowStaysOnTopHint, on);
}

void CompanionWindow::showEvent(QShowEvent* event)
{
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
