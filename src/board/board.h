#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/catalogue.h"
#include "board/change_recorder.h"
#include "language/translator.h"
#include "platform/monotonic_clock.h"

namespace orvenna {

// The run-time properties of a label; the rest of its look is in its design.
struct LabelState {
    std::string caption;
    Colour backColor;
    Colour foreColor;
    bool visible;
    float left, top, width;
};

struct MenuState {
    bool visible;
    bool enabled;
};

// A timer fires each time its interval has elapsed since it was enabled.
// Enabling a running timer keeps its period; disabling a stopped one does nothing.
struct TimerState {
    int intervalMs;
    bool enabled;
    std::int64_t dueMs;  // next expiry, while enabled
};

// The model of the window: every control's run-time properties and the timers.
// Every change goes through one setter, which records it for the repaint and for
// the handler that is running. Captions are kept as shown, in the board's language.
class Board {
public:
    explicit Board(const platform::MonotonicClock& clock,
                   const language::Translator& translator = language::translator(language::Language::Japanese));

    const language::Translator& translator() const { return *translator_; }
    // Shows every caption in the translator's language from now on: the texts
    // shown so far too, as if they had been set in it. Not a change of any
    // handler's: it is not recorded, only marked for the repaint, with every
    // menu, whose captions the front end translates.
    void setTranslator(const language::Translator& translator);

    const std::string& formCaption() const { return formCaption_; }
    const LabelState& label(LabelId id) const { return labels_[index(id)]; }
    bool visible(LineId id) const { return lines_[index(id)]; }
    const MenuState& menu(MenuId id) const { return menus_[index(id)]; }
    const TimerState& timer(TimerId id) const { return timers_[index(id)]; }
    bool enabled(TimerId id) const { return timers_[index(id)].enabled; }

    void setFormCaption(std::string_view caption);
    void setCaption(LabelId id, std::string_view caption);
    void setVisible(LabelId id, bool visible);
    void setBackColor(LabelId id, Colour colour);
    void setForeColor(LabelId id, Colour colour);
    void setLeft(LabelId id, float left);
    void setTop(LabelId id, float top);
    void setWidth(LabelId id, float width);
    void setVisible(LineId id, bool visible);
    // The same for several labels, in order, recorded at once.
    void setLefts(std::span<const LabelId> ids, std::span<const float> lefts);
    void setVisible(std::span<const LabelId> ids, std::span<const bool> visible);
    void setVisible(MenuId id, bool visible);
    void setEnabled(TimerId id, bool enabled);

    // The earliest expiry of a running timer, if any runs.
    std::optional<std::int64_t> nextTimerDue() const
    {
        if (!soonestKnown_)
            findSoonest();
        if (dueSoonest_ == 0)
            return std::nullopt;
        return soonest_;
    }
    // The running timer whose expiry is earliest and not after now; at the same
    // instant the lower timer number comes first. Its next expiry is scheduled
    // one interval on; expiries missed while the program could not run are
    // dropped, as a message-driven timer coalesces them.
    std::optional<TimerId> takeDueTimer(std::int64_t nowMs)
    {
        if (!soonestKnown_)
            findSoonest();
        if (dueSoonest_ == 0 || soonest_ > nowMs)
            return std::nullopt;
        const int i = std::countr_zero(dueSoonest_);
        dueSoonest_ &= dueSoonest_ - 1;
        // The others due at that instant stay due: no timer can come before them.
        soonestKnown_ = dueSoonest_ != 0;
        TimerState& t = timers_[i];
        t.dueMs += t.intervalMs;
        if (t.dueMs <= nowMs)
            t.dueMs += (nowMs - t.dueMs) / t.intervalMs * t.intervalMs + t.intervalMs;
        return static_cast<TimerId>(i);
    }

    // The topmost visible label under a point in twips.
    std::optional<LabelId> labelAt(float x, float y) const;

    ChangeRecorder& recorder() { return recorder_; }
    // The controls changed since the last call, each once.
    std::vector<ControlRef> takeDirty();

private:
    // The earliest expiry of the running timers and which of them are due
    // then, kept until a timer is enabled or disabled or all of those fired:
    // timers often fall due together, and the simulation asks several times
    // for each expiry.
    void findSoonest() const;
    template <class T>
    void assign(T& field, T value, ControlRef control, Property property);
    template <class T>
    void assignAll(std::span<const LabelId> ids, std::span<const T> values, T LabelState::*field, Property property);
    void markDirty(ControlRef control)
    {
        bool& dirty = isDirty_[kFirstOfKind[static_cast<std::size_t>(control.kind)] + control.index];
        if (!dirty) {
            dirty = true;
            dirty_[dirtyCount_++] = control;
        }
    }

    const platform::MonotonicClock& clock_;
    const language::Translator* translator_;
    std::string formCaption_;
    // The captions as the handlers set them, while the shown ones are
    // translations; on the heap, as a board in Japanese never needs them.
    std::string formSource_;
    std::vector<std::string> sources_;
    std::array<LabelState, kLabelCount> labels_;
    std::array<bool, kLineCount> lines_;
    std::array<MenuState, kMenuCount> menus_;
    std::array<TimerState, kTimerCount> timers_;
    std::uint32_t running_ = 0;  // bit i: timer i is enabled
    mutable bool soonestKnown_ = false;
    mutable std::int64_t soonest_ = 0;
    mutable std::uint32_t dueSoonest_ = 0;  // bit i: timer i is due at soonest_
    std::array<LabelId, kLabelCount> topmostFirst_;
    ChangeRecorder recorder_;
    // The controls changed since takeDirty, each once: room for all of them,
    // so that marking one never allocates.
    static constexpr std::array<int, 6> kFirstOfKind = {0, 1, 1 + kLabelCount, 1 + kLabelCount + kLineCount,
                                                        1 + kLabelCount + kLineCount + kButtonCount,
                                                        1 + kLabelCount + kLineCount + kButtonCount + kMenuCount};
    static constexpr int kControlCount = kFirstOfKind.back() + kTimerCount;
    std::array<ControlRef, kControlCount> dirty_{};
    int dirtyCount_ = 0;
    std::array<bool, kControlCount> isDirty_{};
};

}  // namespace orvenna
