#pragma once

#include <QWidget>
#include <cstddef>
#include <optional>

#include "companion/companion_texts.h"
#include "companion/narration_log.h"
#include "companion/ride_moment.h"

class QLabel;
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

private:
    void showTrain(journey::TrainId train);
    void showRides(int ride, const std::deque<companion::Ride>& rides);
    void markStop(std::optional<std::size_t> stop);

    companion::Language language_;
    QLabel* train_;
    QLabel* where_;
    QLabel* countdown_;
    QLabel* chime_;
    QTableWidget* timetable_;
    QPlainTextEdit* log_;
    std::optional<journey::TrainId> shownTrain_;
    std::optional<std::size_t> markedStop_;
    int shownRide_ = 0;
    std::size_t narrationsShown_ = 0;
};

}  // namespace orvenna::desktop
