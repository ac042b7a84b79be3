#pragma once

#include <QWidget>
#include <cstddef>
#include <optional>

#include "companion/companion_texts.h"
#include "companion/narration_log.h"
#include "companion/ride_moment.h"

class QCheckBox;
class QLabel;
class QSpinBox;
class QPlainTextEdit;
class QTableWidget;

namespace orvenna::desktop {

// After a choice: the train's timetable with the stop it is at or heading for,
// where it is, the time to its departure or next arrival, the chime setting, and what the
// status board has said on this ride and the one before, newest first.
class RidePage final : public QWidget {
    Q_OBJECT
public:
    RidePage(companion::Language language, QWidget* parent = nullptr);

    void showAt(const companion::RideMoment& moment, const std::deque<companion::Ride>& rides);

    QTableWidget& timetable() const { return *timetable_; }
    QPlainTextEdit& log() const { return *log_; }
    QLabel& where() const { return *where_; }
    QCheckBox& remindMe() const { return *remindMe_; }
    QSpinBox& reminderMinutes() const { return *minutes_; }
    // The stop the arrival reminder is for: the one picked in the timetable, else the terminus.
    std::size_t reminderStop() const { return reminderStop_; }
    // Says, from now on, that reminders cannot be shown.
    void showRemindersUnavailable();

signals:
    // The rider turned reminders on or off or changed their minutes.
    void remindersChanged();

private:
    void showTrain(journey::TrainId train);
    void showRides(int ride, const std::deque<companion::Ride>& rides);
    void markStop(std::optional<std::size_t> stop);
    void pickReminderStop(std::size_t stop);

    companion::Language language_;
    QLabel* train_;
    QLabel* where_;
    QLabel* countdown_;
    QLabel* chime_;
    QTableWidget* timetable_;
    QPlainTextEdit* log_;
    QCheckBox* remindMe_;
    QSpinBox* minutes_;
    QLabel* reminderStation_;
    QLabel* remindersUnavailable_;
    std::size_t reminderStop_ = 0;
    std::optional<journey::TrainId> shownTrain_;
    std::optional<std::size_t> markedStop_;
    int shownRide_ = 0;
    std::size_t narrationsShown_ = 0;
};

}  // namespace orvenna::desktop
