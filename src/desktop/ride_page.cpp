/*
 * Shows a train ride as headline labels, a timetable with the current stop in bold, a log of
 * narrations and the reminder controls. Each call of showAt brings the page to one moment: it
 * rebuilds the table if the train changed, then sets the texts, moves the bold mark and adds new
 * narrations. The page remembers the train, stop, ride and number of narrations it shows, so table
 * and log change only where something differs. The table must be filled before a stop is marked,
 * since marking works on its cells.
 */
#include "desktop/ride_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>

#include "companion/reminders.h"
#include "desktop/qt_text.h"
#include "desktop/table_columns.h"
#include "desktop/ticking_label.h"

namespace orvenna::desktop {

namespace {
using companion::captions;

// Sets up a label whose text can be selected and copied. A label passed in is used as it is, with
// the parent it already has; `parent` then goes unused.
QLabel* infoLabel(const char* name, QWidget* parent, QLabel* label = nullptr)
{
    if (label == nullptr)
        label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

// The test is for a missing time, not for zero, so minute 0 is still written as a time.
QString timeOrDash(const std::optional<std::int16_t>& minute)
{
    return minute ? toQString(companion::shortTime(*minute)) : QStringLiteral("—");
}

}  // namespace

RidePage::RidePage(companion::Language language, QWidget* parent)
    : QWidget(parent),
      language_(language),
      train_(infoLabel("train", this)),
      where_(infoLabel("where", this)),
      countdown_(infoLabel("countdown", this, new TickingLabel(this))),
      chime_(infoLabel("chime", this)),
      timetable_(new QTableWidget(0, 3, this)),
      log_(new QPlainTextEdit(this)),
      remindMe_(new QCheckBox(toQString(captions(language).remindMe), this)),
      minutes_(new QSpinBox(this)),
      reminderStation_(infoLabel("reminderStation", this)),
      remindersUnavailable_(infoLabel("remindersUnavailable", this))
{
    const companion::Captions& words = captions(language);
    QFont bold = train_->font();
    bold.setBold(true);
    train_->setFont(bold);
    where_->setFont(bold);

    timetable_->setObjectName(QStringLiteral("timetable"));
    timetable_->setAccessibleName(toQString(words.timetable));
    timetable_->setHorizontalHeaderLabels(
        {toQString(words.stationColumn), toQString(words.arriveColumn), toQString(words.departColumn)});
    timetable_->verticalHeader()->hide();
    timetable_->verticalHeader()->setDefaultSectionSize(timetable_->fontMetrics().height() + 4);
    timetable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    timetable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    timetable_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    timetable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    log_->setObjectName(QStringLiteral("narrations"));
    log_->setAccessibleName(toQString(words.narrationLog));
    log_->setReadOnly(true);
    log_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    log_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    log_->setUndoRedoEnabled(false);  // a read-only log has nothing to undo, and history would grow with it

    auto* timetableHeading = new QLabel(toQString(words.timetable), this);
    timetableHeading->setBuddy(timetable_);
    auto* logHeading = new QLabel(toQString(words.narrationLog), this);
    logHeading->setBuddy(log_);

    remindMe_->setObjectName(QStringLiteral("remindMe"));
    minutes_->setObjectName(QStringLiteral("reminderMinutes"));
    minutes_->setRange(1, 60);
    minutes_->setValue(companion::kDefaultReminderMinutes);
    minutes_->setSuffix(toQString(words.minutesBefore));
    minutes_->setAccessibleName(toQString(words.remindMe));
    remindersUnavailable_->setWordWrap(true);
    remindersUnavailable_->hide();
    // Connected after the range and the default are set, so building the page does not announce a
    // change of reminders.
    connect(remindMe_, &QCheckBox::toggled, this, &RidePage::remindersChanged);
    connect(minutes_, &QSpinBox::valueChanged, this, &RidePage::remindersChanged);
    // Only the first of the signal's arguments, the new current row, is taken. Row -1 means no
    // current cell, and row 0, the first stop, is not accepted for a reminder; both leave the
    // earlier choice standing.
    connect(timetable_, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row > 0)
            pickReminderStop(static_cast<std::size_t>(row));
    });
    auto* reminders = new QHBoxLayout;
    reminders->addWidget(remindMe_);
    reminders->addWidget(minutes_);
    reminders->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addWidget(train_, 0, 0, 1, 2);
    layout->addWidget(where_, 1, 0, 1, 2);
    layout->addWidget(countdown_, 2, 0, 1, 2);
    layout->addWidget(chime_, 3, 0, 1, 2);
    layout->addLayout(reminders, 4, 0, 1, 2);
    // On a line of its own, so that the station it names does not make the
    // window wider than the timetable and the log need.
    layout->addWidget(reminderStation_, 5, 0, 1, 2);
    layout->addWidget(remindersUnavailable_, 6, 0, 1, 2);
    layout->addWidget(timetableHeading, 7, 0);
    layout->addWidget(logHeading, 7, 1);
    layout->addWidget(timetable_, 8, 0);
    layout->addWidget(log_, 8, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(8, 1);
}

void RidePage::showAt(const companion::RideMoment& moment, const std::deque<companion::Ride>& rides)
{
    // No train is remembered before the first call, so that call fills the table.
    if (shownTrain_ != moment.train)
        showTrain(moment.train);
    const companion::Timetable& stops = companion::timetable(moment.train);
    const companion::RidePosition position = companion::ridePosition(stops, moment.running, moment.secondOfDay);
    where_->setText(toQString(whereText(position, stops, language_)));
    const std::string countdown = countdownText(position, stops, language_);
    countdown_->setText(toQString(countdown));
    // Hidden rather than left empty, so that it takes up no line in the layout.
    countdown_->setVisible(!countdown.empty());
    chime_->setText(toQString(companion::chimeText(moment.chimeOn, language_)));
    markStop(companion::currentStop(position));
    showRides(moment.ride, rides);
}

void RidePage::showTrain(journey::TrainId train)
{
    // Set before pickReminderStop, which takes the station's name from this train's timetable.
    shownTrain_ = train;
    // Row numbers of the old train mean nothing in the new table. Kept, an equal number would make
    // markStop return early and leave the new row plain, and a larger one could point past the
    // last row.
    markedStop_.reset();
    // A new train starts with its last stop as the reminder's station. This relies on the
    // timetable having at least one stop, as the unsigned size would wrap around at zero.
    pickReminderStop(companion::timetable(train).size() - 1);
    train_->setText(toQString(companion::trainName(train, language_)));
    const companion::Timetable& stops = companion::timetable(train);
    timetable_->setRowCount(static_cast<int>(stops.size()));
    for (int row = 0; row < timetable_->rowCount(); ++row) {
        const companion::StopTimes& stop = stops[static_cast<std::size_t>(row)];
        const QString texts[] = {toQString(companion::stationName(stop.station, language_)), timeOrDash(stop.arrive),
                                 timeOrDash(stop.depart)};
        for (int column = 0; column < 3; ++column) {
            // The table takes ownership of the item and deletes the one that was in the cell
            // before.
            auto* item = new QTableWidgetItem(texts[column]);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            timetable_->setItem(row, column, item);
        }
    }
    // As wide as its columns, however tall: a width that followed the contents
    // would take in the stretched last column and grow by the scroll bar at
    // each layout.
    timetable_->setFixedWidth(fitColumnsToCells(*timetable_, true));
}

void RidePage::pickReminderStop(std::size_t stop)
{
    reminderStop_ = stop;
    // Before the first train there is no timetable to name the station from, so only the number is
    // kept.
    if (shownTrain_)
        reminderStation_->setText(
            toQString(companion::reminderStationText(companion::timetable(*shownTrain_), stop, language_)));
}

void RidePage::showRemindersUnavailable()
{
    remindersUnavailable_->setText(toQString(companion::remindersUnavailableText(language_)));
    remindersUnavailable_->show();
}

void RidePage::markStop(std::optional<std::size_t> stop)
{
    // Leaving early also spares the rider's own scrolling: the table scrolls only when the stop
    // changes.
    if (stop == markedStop_)
        return;
    // Visits the old row and the new one, either of which may be missing. Going from stop 2 to
    // stop 3, row 2 differs from `stop` and turns plain, while row 3 equals it and turns bold.
    // With no new stop, only the old row is reset.
    for (const std::optional<std::size_t>& row : {markedStop_, stop}) {
        if (!row)
            continue;
        for (int column = 0; column < 3; ++column) {
            QTableWidgetItem* item = timetable_->item(static_cast<int>(*row), column);
            QFont font = item->font();
            font.setBold(row == stop);
            item->setFont(font);
        }
    }
    markedStop_ = stop;
    if (stop)
        timetable_->scrollToItem(timetable_->item(static_cast<int>(*stop), 0));
}

// A new ride shows the log afresh; on the same ride the new narrations go in
// under its heading, newest first, leaving the rider's selection where it is.
void RidePage::showRides(int ride, const std::deque<companion::Ride>& rides)
{
    // back() must not be called on an empty deque.
    if (rides.empty())
        return;
    const std::vector<companion::Narration>& narrations = rides.back().narrations;
    // The full text already holds all narrations so far, so their number is noted and only later
    // ones are added.
    if (ride != shownRide_) {
        log_->setPlainText(toQString(companion::logText(rides, language_)));
        shownRide_ = ride;
        narrationsShown_ = narrations.size();
        return;
    }
    if (narrations.size() == narrationsShown_)
        return;
    QString added;
    // Counts down without an unsigned index passing zero: with 3 shown and 5 present, i is 4 and
    // then 3, which puts the newest line on top.
    for (std::size_t i = narrations.size(); i-- > narrationsShown_;)
        added += toQString(companion::narrationLine(narrations[i])) + QLatin1Char('\n');
    // The heading is taken to be the first block, so the insertion starts at the second. Each
    // added line ends with a line break, which pushes the older lines down whole. The cursor is a
    // separate one, not the log's own.
    QTextCursor underHeading(log_->document()->firstBlock().next());
    underHeading.insertText(added);
    narrationsShown_ = narrations.size();
}

}  // namespace orvenna::desktop
