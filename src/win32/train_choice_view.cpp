/*
 * Builds a page from a heading, a table of trains, a text about the next ride and a button, all
 * children of one parent window. showLanguage stores the language and fonts that showAt,
 * wantedSize and layOut work with, so it comes before them. showAt then refills the table for a
 * moment of the day. A table row doubles as an index into journey::trains(), which is how a
 * selection turns into a menu command.
 */
#include "win32/train_choice_view.h"

#include <algorithm>

#include "companion/train_overview.h"
#include "win32/window_controls.h"

namespace orvenna::win32 {

namespace {
constexpr int kColumns = 5;
}  // namespace

TrainChoiceView::TrainChoiceView(HWND parent)
    : heading_(createControl(parent, WC_STATICW, SS_LEFT | SS_NOPREFIX)),
      trains_(parent, kTrainsId),
      next_(createControl(parent, WC_STATICW, SS_LEFT | SS_NOPREFIX)),
      choose_(createControl(parent, WC_BUTTONW, WS_TABSTOP | BS_DEFPUSHBUTTON, kChooseId))
{
    // The rows are made once here; showAt only writes into them, so it relies on one row per
    // summary.
    trains_.setRowCount(static_cast<int>(journey::trains().size()));
    EnableWindow(choose_, FALSE);
}

void TrainChoiceView::showLanguage(companion::Language language, HFONT font, HFONT bold)
{
    language_ = language;
    font_ = font;
    bold_ = bold;
    const companion::Captions& words = companion::captions(language);
    setText(heading_, words.chooseTrain);
    setText(choose_, words.rideThisTrain);
    trains_.setHeadings({words.trainColumn, words.directionColumn, words.firstDepartureColumn,
                         words.lastArrivalColumn, words.todayColumn});
    for (HWND control : {heading_, trains_.handle(), next_, choose_})
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    fitted_ = false;  // the columns fit the texts of the next showAt
}

void TrainChoiceView::showAt(int secondOfDay)
{
    const auto summaries = companion::trainSummaries(secondOfDay);
    const companion::NextRide next = companion::nextRide(secondOfDay);
    for (int row = 0; row < static_cast<int>(summaries.size()); ++row) {
        const companion::TrainSummary& s = summaries[static_cast<std::size_t>(row)];
        const std::string texts[kColumns] = {companion::trainName(s.train, language_), directionText(s, language_),
                                             companion::shortTime(s.firstDeparture),
                                             companion::shortTime(s.lastArrival), todayText(s, language_)};
        for (int column = 0; column < kColumns; ++column)
            trains_.setText(row, column, texts[column]);
    }
    // Read before markRow, because afterwards a row is marked and a first filling could no longer
    // be told from a later one.
    const bool fresh = !trains_.markedRow();
    trains_.markRow(static_cast<int>(next.train));
    setText(next_, nextRideText(next, language_));
    // Fitting waits until the cells hold their texts and happens once per showLanguage, so the
    // columns do not shift while the times are refreshed.
    if (!fitted_) {
        trains_.fitColumns(bold_);
        fitted_ = true;
    }
    // A row that is already selected stays selected, and later refreshes leave the selection
    // alone.
    if (fresh && !trains_.selectedRow())
        trains_.select(static_cast<int>(next.train));  // the next ride, ready to be chosen
}

void TrainChoiceView::setVisible(bool visible)
{
    for (HWND control : {heading_, trains_.handle(), next_, choose_})
        ShowWindow(control, visible ? SW_SHOWNA : SW_HIDE);
}

// Adds up the same heights and gaps that layOut steps through, so the two must change together.
// With a line of 16 and a lower button text, the button takes 16 * 7 / 4 = 28 and each gap 8.
SIZE TrainChoiceView::wantedSize() const
{
    const int line = lineHeight(font_);
    const SIZE list = trains_.wantedSize();
    const SIZE button = textSize(font_, textOf(choose_));
    const int width = std::max(list.cx, textSize(font_, textOf(next_)).cx);
    return {width, line + line / 2 + list.cy + line / 2 + wrappedHeight(font_, textOf(next_), width) + line / 2 +
                       std::max<int>(button.cy, line) * 7 / 4};
}

void TrainChoiceView::layOut(const RECT& area)
{
    const int line = lineHeight(font_);
    const int width = area.right - area.left;
    int y = area.top;
    place(heading_, area.left, y, width, line);
    y += line + line / 2;
    const SIZE list = trains_.wantedSize();
    place(trains_.handle(), area.left, y, width, list.cy);
    y += list.cy + line / 2;
    const int nextHeight = wrappedHeight(font_, textOf(next_), width);
    place(next_, area.left, y, width, nextHeight);
    y += nextHeight + line / 2;
    const SIZE text = textSize(font_, textOf(choose_));
    const int buttonWidth = text.cx + 3 * line, buttonHeight = std::max<int>(text.cy, line) * 7 / 4;
    place(choose_, area.right - buttonWidth, y, buttonWidth, buttonHeight);
    // Comes after the table has been placed, so that it works with the new width.
    trains_.fillWidth();
}

std::optional<MenuId> TrainChoiceView::selectedTrain() const
{
    const std::optional<int> row = trains_.selectedRow();
    if (!row)
        return std::nullopt;
    return journey::trains()[static_cast<std::size_t>(*row)].command;
}

// Asks selectedTrain afresh, so the button is on exactly when there is a command to give.
void TrainChoiceView::selectionChanged() { EnableWindow(choose_, selectedTrain().has_value()); }

}  // namespace orvenna::win32
