/*
 * Builds the ride page from child controls and keeps them in step with the train, the moment and
 * the language. showLanguage comes first, as it supplies the fonts and column headings that later
 * measuring needs. showAt then runs for each moment: it refreshes the short texts, but refills the
 * timetable only for another train and rewrites the log only for another ride. The remembered
 * train and ride decide this, and a change of language clears them to force a full refresh.
 * wantedSize and layOut work from the same measures and must be changed together.
 */
#include "win32/ride_view.h"

#include <algorithm>

#include "companion/reminders.h"
#include "win32/wide_text.h"
#include "win32/window_controls.h"

namespace orvenna::win32 {

namespace {

constexpr int kLeastMinutes = 1;
constexpr int kMostMinutes = 60;

std::string timeOrDash(const std::optional<std::int16_t>& minute)
{
    return minute ? companion::shortTime(*minute) : "—";
}

// An edit control breaks lines at CR LF.
std::wstring editText(std::string_view text)
{
    // The result is longer than the text by one character for each line break: "a\nb" has 3
    // characters and becomes 4. showRides relies on this when it computes positions in the log.
    std::wstring lines;
    for (const wchar_t c : widen(text)) {
        if (c == L'\n')
            lines += L'\r';
        lines += c;
    }
    return lines;
}

}  // namespace

RideView::RideView(HWND parent)
    : train_(createControl(parent, WC_STATICW, SS_LEFT | SS_NOPREFIX)),
      where_(createControl(parent, WC_STATICW, SS_LEFT | SS_NOPREFIX)),
      countdown_(createControl(parent, WC_STATICW, SS_LEFT | SS_NOPREFIX)),
      chime_(createControl(parent, WC_STATICW, SS_LEFT | SS_NOPREFIX)),
      remindMe_(createControl(parent, WC_BUTTONW, WS_TABSTOP | BS_AUTOCHECKBOX, kRemindMeId)),
      minutes_(createControl(parent, WC_EDITW, WS_TABSTOP | ES_NUMBER | ES_RIGHT, kMinutesId, WS_EX_CLIENTEDGE)),
      spin_(createControl(parent, UPDOWN_CLASSW,
                          UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS)),
      minutesBefore_(createControl(parent, WC_STATICW, SS_LEFT | SS_NOPREFIX)),
      reminderStation_(createControl(parent, WC_STATICW, SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS)),
      unavailable_(createControl(parent, WC_STATICW, SS_LEFT | SS_NOPREFIX)),
      timetableHeading_(createControl(parent, WC_STATICW, SS_LEFT | SS_NOPREFIX)),
      logHeading_(createControl(parent, WC_STATICW, SS_LEFT | SS_NOPREFIX)),
      timetable_(parent, kTimetableId),
      log_(createControl(parent, WC_EDITW,
                         WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_NOHIDESEL, kLogId,
                         WS_EX_CLIENTEDGE))
{
    // The buddy is set first so that the position set below is written into the edit control, and
    // the range before the position, which is held to it.
    SendMessageW(spin_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(minutes_), 0);
    SendMessageW(spin_, UDM_SETRANGE32, kLeastMinutes, kMostMinutes);
    SendMessageW(spin_, UDM_SETPOS32, 0, companion::kDefaultReminderMinutes);
    SendMessageW(minutes_, EM_SETLIMITTEXT, 2, 0);
    // Two rides of narrations are longer than an edit control takes by default.
    SendMessageW(log_, EM_SETLIMITTEXT, 0, 0);
}

void RideView::showLanguage(companion::Language language, HFONT font, HFONT bold)
{
    language_ = language;
    font_ = font;
    bold_ = bold;
    const companion::Captions& words = companion::captions(language);
    setText(remindMe_, words.remindMe);
    // A control of its own beside the minutes, with the layout's gap before it.
    const std::string& after = words.minutesBefore;
    // For a text that is empty or all spaces the search gives npos, which substr would refuse with
    // an exception; the minimum turns it into the text's length and so into an empty text.
    setText(minutesBefore_, after.substr(std::min(after.find_first_not_of(' '), after.size())));
    setText(timetableHeading_, words.timetable);
    setText(logHeading_, words.narrationLog);
    timetable_.setHeadings({words.stationColumn, words.arriveColumn, words.departColumn});
    for (HWND control : {countdown_, chime_, remindMe_, minutes_, minutesBefore_, reminderStation_, unavailable_,
                         timetableHeading_, logHeading_, timetable_.handle(), log_})
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    for (HWND control : {train_, where_})
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(bold), TRUE);
    // This text is written by neither showAt nor showTrain, so it is put into the new language
    // here.
    if (unavailableShown_)
        showRemindersUnavailable();
    // Every text in the new language at the next showAt.
    shownTrain_.reset();
    shownRide_.reset();
}

void RideView::showAt(const companion::RideMoment& moment, const std::deque<companion::Ride>& rides)
{
    if (shownTrain_ != moment.train)
        showTrain(moment.train);
    const companion::Timetable& stops = companion::timetable(moment.train);
    const companion::RidePosition position = companion::ridePosition(stops, moment.running, moment.secondOfDay);
    setText(where_, whereText(position, stops, language_));
    setText(countdown_, countdownText(position, stops, language_));
    setText(chime_, companion::chimeText(moment.chimeOn, language_));
    const std::optional<std::size_t> stop = companion::currentStop(position);
    const std::optional<int> row = stop ? std::optional(static_cast<int>(*stop)) : std::nullopt;
    // Scrolls only when the train's stop changes, so that a rider who scrolled elsewhere is left
    // there in between. The comparison must come before markRow, which overwrites the old mark.
    if (row != timetable_.markedRow() && row)
        timetable_.scrollTo(*row);
    timetable_.markRow(row);
    showRides(moment.ride, rides);
}

void RideView::showTrain(journey::TrainId train)
{
    // Set before the end of this method, where pickReminderStop reads it to find the station's
    // name.
    shownTrain_ = train;
    const companion::Timetable& stops = companion::timetable(train);
    // Kept apart from shownTrain_, which a change of language clears: the same train filled in
    // again keeps the stop the rider picked. The terminus is the last index, so a timetable must
    // have at least one stop.
    if (reminderTrain_ != train) {  // another train's reminders are for its terminus at first
        reminderTrain_ = train;
        reminderStop_ = stops.size() - 1;
    }
    setText(train_, companion::trainName(train, language_));
    // Rows first, then their texts, then the widths measured from those texts.
    timetable_.setRowCount(static_cast<int>(stops.size()));
    for (int row = 0; row < static_cast<int>(stops.size()); ++row) {
        const companion::StopTimes& s = stops[static_cast<std::size_t>(row)];
        timetable_.setText(row, 0, companion::stationName(s.station, language_));
        timetable_.setText(row, 1, timeOrDash(s.arrive));
        timetable_.setText(row, 2, timeOrDash(s.depart));
    }
    // The mark moves from row to row, so the columns are measured in bold to hold any row that
    // gets it.
    timetable_.fitColumns(bold_);
    pickReminderStop(reminderStop_);
}

void RideView::setVisible(bool visible)
{
    for (HWND control : {train_, where_, countdown_, chime_, remindMe_, minutes_, spin_, minutesBefore_,
                         reminderStation_, timetableHeading_, logHeading_, timetable_.handle(), log_})
        ShowWindow(control, visible ? SW_SHOWNA : SW_HIDE);
    // The notice stays hidden on a visible page until showRemindersUnavailable has been called.
    ShowWindow(unavailable_, visible && unavailableShown_ ? SW_SHOWNA : SW_HIDE);
}

// The widths of the reminders' row: the check box, the minutes with their
// arrows, the word after them and the station.
namespace {
struct ReminderRow {
    int check, minutes, before, station;
    // With widths of 100, 50, 60 and 90 and a gap of 8 this gives 324. layOut spends two and a
    // half gaps, so the row fits.
    int width(int gap) const { return check + minutes + before + station + 3 * gap; }
};
ReminderRow reminderRow(HFONT font, HWND remindMe, HWND before, HWND station)
{
    const int line = lineHeight(font);
    // The check box's own square gets two line heights beside its text; the minutes get two
    // digits, some air and a scroll bar's width for the arrows.
    return {textSize(font, textOf(remindMe)).cx + 2 * line, textSize(font, "60").cx + line + GetSystemMetrics(SM_CXVSCROLL),
            textSize(font, textOf(before)).cx + line / 2, textSize(font, textOf(station)).cx + line / 2};
}
}  // namespace

SIZE RideView::wantedSize() const
{
    const int line = lineHeight(font_);
    const int gap = line / 2;
    const SIZE list = timetable_.wantedSize();
    const int logWidth = std::max<int>(24 * line, textSize(font_, textOf(logHeading_)).cx);
    // The page is as wide as the wider of two rows: the timetable beside the log, or the
    // reminders' controls. The width must be known before the notice's height, which depends on
    // where it wraps.
    const int width = std::max<int>(list.cx + gap + logWidth, reminderRow(font_, remindMe_, minutesBefore_,
                                                                      reminderStation_).width(gap));
    const int unavailable = unavailableShown_ ? wrappedHeight(font_, textOf(unavailable_), width) + gap : 0;
    // The terms follow layOut from top to bottom. With a line of 16, a gap of 8 and no notice: 80
    // for four lines, 8, 24 for the reminders' row, 8, 16 for the headings and 4, so 140 above the
    // list.
    return {width, 4 * (line + line / 4) + gap + line * 3 / 2 + gap + unavailable + line + gap / 2 + list.cy};
}

void RideView::layOut(const RECT& area)
{
    const int line = lineHeight(font_);
    const int gap = line / 2;
    const int width = area.right - area.left;
    int y = area.top;
    for (HWND control : {train_, where_, countdown_, chime_}) {
        place(control, area.left, y, width, line);
        y += line + line / 4;  // a little air between the lines, as between paragraphs
    }
    y += gap;
    const ReminderRow row = reminderRow(font_, remindMe_, minutesBefore_, reminderStation_);
    const int rowHeight = line * 3 / 2;
    int x = area.left;
    place(remindMe_, x, y, row.check, rowHeight);
    x += row.check + gap;
    place(minutes_, x, y, row.minutes, rowHeight);
    // The up-down control places itself against its buddy when the buddy is set, so this is sent
    // again after each move of the edit control.
    SendMessageW(spin_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(minutes_), 0);  // the arrows inside its right edge
    x += row.minutes + gap / 2;
    place(minutesBefore_, x, y + (rowHeight - line) / 2, row.before, line);
    x += row.before + gap;
    // The station takes what is left of the row; a start beyond the right edge gives a width of 0,
    // not a negative one.
    place(reminderStation_, x, y + (rowHeight - line) / 2, std::max(0, static_cast<int>(area.right) - x), line);
    y += rowHeight + gap;
    if (unavailableShown_) {
        const int height = wrappedHeight(font_, textOf(unavailable_), width);
        place(unavailable_, area.left, y, width, height);
        y += height + gap;
    }
    const SIZE list = timetable_.wantedSize();
    place(timetableHeading_, area.left, y, list.cx, line);
    place(logHeading_, area.left + list.cx + gap, y, width - list.cx - gap, line);
    y += line + gap / 2;
    const int height = std::max(0, static_cast<int>(area.bottom) - y);
    // The list gets no more height than its rows need, while the log uses all that is left: with
    // 300 left and 200 wanted, the list is 200 high and the log 300.
    place(timetable_.handle(), area.left, y, list.cx, std::min<int>(height, list.cy));
    // After the placing, since the last column is stretched to the width the list has now.
    timetable_.fillWidth();
    place(log_, area.left + list.cx + gap, y, width - list.cx - gap, height);
}

bool RideView::remindersOn() const { return SendMessageW(remindMe_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

int RideView::reminderMinutes() const
{
    BOOL failed = FALSE;
    // The up-down control reads its position from the text of the edit control, so typed minutes
    // count too. An empty field is reported as a failure and gives the default.
    const auto minutes = static_cast<int>(SendMessageW(spin_, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&failed)));
    return failed ? companion::kDefaultReminderMinutes : std::clamp(minutes, kLeastMinutes, kMostMinutes);
}

void RideView::setReminders(bool on, int minutes)
{
    SendMessageW(remindMe_, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    // Values from outside are held to the range: 90 becomes 60, and 0 becomes 1.
    SendMessageW(spin_, UDM_SETPOS32, 0, std::clamp(minutes, kLeastMinutes, kMostMinutes));
}

void RideView::timetableSelectionChanged()
{
    const std::optional<int> row = timetable_.selectedRow();
    // The first row is where the train starts, so there is no arrival to be reminded of, and the
    // earlier choice stays.
    if (row && *row > 0)
        pickReminderStop(static_cast<std::size_t>(*row));
}

void RideView::pickReminderStop(std::size_t stop)
{
    // The choice is kept even while no train is shown; showTrain calls this again and writes the
    // text then.
    reminderStop_ = stop;
    if (shownTrain_)
        setText(reminderStation_, companion::reminderStationText(companion::timetable(*shownTrain_), stop, language_));
}

void RideView::showRemindersUnavailable()
{
    unavailableShown_ = true;
    setText(unavailable_, companion::remindersUnavailableText(language_));
    // The train's own style bit tells whether setVisible has shown the page. IsWindowVisible would
    // also say no while a parent is hidden, and the notice would then be missing when the parent
    // appears.
    const bool pageShown = (GetWindowLongW(train_, GWL_STYLE) & WS_VISIBLE) != 0;
    ShowWindow(unavailable_, pageShown ? SW_SHOWNA : SW_HIDE);
}

// A new ride, or the log in a new language, shows the log afresh; on the same
// ride the new narrations go in under its heading, newest first, leaving the
// rider's selection and place in the log where they were.
void RideView::showRides(int ride, const std::deque<companion::Ride>& rides)
{
    if (rides.empty())
        return;
    const std::vector<companion::Narration>& narrations = rides.back().narrations;
    // Also true at the first call and after a change of language, when shownRide_ is empty.
    if (ride != shownRide_) {
        SetWindowTextW(log_, editText(companion::logText(rides, language_)).c_str());
        shownRide_ = ride;
        narrationsShown_ = narrations.size();
        return;
    }
    // The count alone tells what is new, which holds as long as a ride's narrations are only ever
    // appended.
    if (narrations.size() == narrationsShown_)
        return;
    std::string added;
    // Runs from the newest down to the first not yet shown: with 5 narrations and 3 shown, it adds
    // index 4, then index 3.
    for (std::size_t i = narrations.size(); i-- > narrationsShown_;)
        added += companion::narrationLine(narrations[i]) + "\n";
    const std::wstring inserted = editText(added);
    // Where the first narration starts, counted as the edit control counts, with CR LF as two
    // characters: a heading of 4 characters gives 6. It relies on the log beginning with this
    // heading line.
    const auto underHeading =
        static_cast<DWORD>(editText(companion::rideHeading(rides.back(), language_) + "\n").size());
    DWORD start = 0, end = 0;
    SendMessageW(log_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const auto firstShown = static_cast<int>(SendMessageW(log_, EM_GETFIRSTVISIBLELINE, 0, 0));
    // Long narrations wrap, so the lines added are found from the control's count before and
    // after, not from the number of narrations.
    const auto linesBefore = static_cast<int>(SendMessageW(log_, EM_GETLINECOUNT, 0, 0));
    SendMessageW(log_, EM_SETSEL, underHeading, underHeading);
    SendMessageW(log_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(inserted.c_str()));
    // With 10 characters inserted at 6, a selection from 8 to 12 becomes 18 to 22, while a
    // position of 3, inside the heading, stays.
    const auto shift = [&](DWORD at) { return at >= underHeading ? at + static_cast<DWORD>(inserted.size()) : at; };
    SendMessageW(log_, EM_SETSEL, shift(start), shift(end));
    // The top shows the newest; a rider reading further down stays on the same lines.
    const int lines = static_cast<int>(SendMessageW(log_, EM_GETLINECOUNT, 0, 0)) - linesBefore;
    const int nowShown = static_cast<int>(SendMessageW(log_, EM_GETFIRSTVISIBLELINE, 0, 0));
    const int wanted = firstShown == 0 ? 0 : firstShown + lines;
    SendMessageW(log_, EM_LINESCROLL, 0, wanted - nowShown);
    narrationsShown_ = narrations.size();
}

}  // namespace orvenna::win32
