#pragma once

#include "win32/windows_api.h"

#include <cstddef>
#include <deque>
#include <optional>

#include "companion/companion_texts.h"
#include "companion/narration_log.h"
#include "companion/ride_moment.h"
#include "win32/list_view.h"

namespace orvenna::win32 {

// The companion's page after a choice: the train, where it is, the time to
// its departure or next arrival, the chime setting, the reminders' controls,
// the train's timetable with the stop it is at or heading for, and what the
// status board said on this ride and the one before, newest first, in a
// read-only log whose lines wrap.
class RideView {
public:
    static constexpr UINT kTimetableId = 301;
    static constexpr UINT kRemindMeId = 302;
    static constexpr UINT kMinutesId = 303;
    static constexpr UINT kLogId = 304;

    explicit RideView(HWND parent);

    void showLanguage(companion::Language language, HFONT font, HFONT bold);
    void showAt(const companion::RideMoment& moment, const std::deque<companion::Ride>& rides);
    void setVisible(bool visible);
    SIZE wantedSize() const;
    void layOut(const RECT& area);

    bool remindersOn() const;
    int reminderMinutes() const;
    void setReminders(bool on, int minutes);
    // The stop the arrival reminder is for: the one picked in the timetable, else the terminus.
    std::size_t reminderStop() const { return reminderStop_; }
    // The rider picked a row of the timetable.
    void timetableSelectionChanged();
    // Says, from now on, that reminders cannot be shown.
    void showRemindersUnavailable();
    LRESULT customDraw(NMLVCUSTOMDRAW& draw) const { return timetable_.customDraw(draw, bold_); }
    HWND firstControl() const { return remindMe_; }

    HWND train() const { return train_; }
    HWND where() const { return where_; }
    HWND countdown() const { return countdown_; }
    HWND chime() const { return chime_; }
    HWND remindMe() const { return remindMe_; }
    HWND minutes() const { return minutes_; }
    HWND reminderStation() const { return reminderStation_; }
    HWND remindersUnavailable() const { return unavailable_; }
    HWND timetableHeading() const { return timetableHeading_; }
    HWND logHeading() const { return logHeading_; }
    const ListView& timetable() const { return timetable_; }
    HWND log() const { return log_; }

private:
    void showTrain(journey::TrainId train);
    void showRides(int ride, const std::deque<companion::Ride>& rides);
    void pickReminderStop(std::size_t stop);

    companion::Language language_ = companion::Language::Japanese;
    HFONT font_ = nullptr;
    HFONT bold_ = nullptr;
    HWND train_;
    HWND where_;
    HWND countdown_;
    HWND chime_;
    HWND remindMe_;
    HWND minutes_;
    HWND spin_;
    HWND minutesBefore_;
    HWND reminderStation_;
    HWND unavailable_;
    HWND timetableHeading_;
    HWND logHeading_;
    ListView timetable_;
    HWND log_;
    bool unavailableShown_ = false;
    std::size_t reminderStop_ = 0;
    std::optional<journey::TrainId> reminderTrain_;  // whose stop reminderStop_ is
    std::optional<journey::TrainId> shownTrain_;
    std::optional<int> shownRide_;
    std::size_t narrationsShown_ = 0;
};

}  // namespace orvenna::win32
