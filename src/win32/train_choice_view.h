#pragma once

#include "win32/windows_api.h"

#include <optional>

#include "companion/companion_texts.h"
#include "values/control_ids.h"
#include "win32/list_view.h"

namespace orvenna::win32 {

// The companion's page before a train is chosen: the five trains, which of
// them runs if chosen now and which leaves next, and a button to choose the
// selected one.
class TrainChoiceView {
public:
    static constexpr UINT kTrainsId = 201;
    static constexpr UINT kChooseId = 202;

    explicit TrainChoiceView(HWND parent);

    void showLanguage(companion::Language language, HFONT font, HFONT bold);
    // Brings the table and the countdown to the moment of the day.
    void showAt(int secondOfDay);
    void setVisible(bool visible);
    SIZE wantedSize() const;
    void layOut(const RECT& area);

    // The selected train's menu command: the button is on while there is one.
    std::optional<MenuId> selectedTrain() const;
    void selectionChanged();
    LRESULT customDraw(NMLVCUSTOMDRAW& draw) const { return trains_.customDraw(draw, bold_); }
    // The control that takes the keyboard when the page is shown.
    HWND firstControl() const { return trains_.handle(); }

    const ListView& trains() const { return trains_; }
    HWND heading() const { return heading_; }
    HWND nextDeparture() const { return next_; }
    HWND chooseButton() const { return choose_; }

private:
    companion::Language language_ = companion::Language::Japanese;
    HFONT font_ = nullptr;
    HFONT bold_ = nullptr;
    HWND heading_;
    ListView trains_;
    HWND next_;
    HWND choose_;
    bool fitted_ = false;
};

}  // namespace orvenna::win32
