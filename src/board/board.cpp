/*
 * Holds the live state of the form: its caption, labels, lines, menus and timers, first filled
 * from the design tables. The property setters end in assign or assignAll, which ignore a value
 * equal to the present one and otherwise mark the control dirty and, while the recorder is active,
 * record the old and new values. takeDirty hands over the marked controls and empties the list.
 * Captions are kept as shown, with their source texts beside them while a translator that changes
 * text is in force. The timer bits in running_ follow setEnabled, and findSoonest derives the next
 * due timers from them.
 */
#include "board/board.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace orvenna {

namespace {
ControlRef ref(LabelId id) { return {ControlKind::Label, static_cast<std::uint8_t>(id)}; }
}  // namespace

Board::Board(const platform::MonotonicClock& clock, const language::Translator& translator)
    : clock_(clock), translator_(&translator), formCaption_(formDesign().caption)
{
    for (int i = 0; i < kLabelCount; ++i) {
        const LabelDesign& d = labelDesigns()[i];
        labels_[i] = {std::string(d.caption), d.backColor, d.foreColor, d.visible,
                      static_cast<float>(d.left), static_cast<float>(d.top), static_cast<float>(d.width)};
    }
    // The switch starts from the Japanese translator because setTranslator reads the one in force
    // to decide where the source texts are. takeDirty's result is dropped, so the captions
    // translated here do not count as changes.
    if (!translator.passesThrough()) {
        translator_ = &language::translator(language::Language::Japanese);
        setTranslator(translator);
        takeDirty();
    }
    for (int i = 0; i < kLineCount; ++i)
        lines_[i] = lineDesigns()[i].visible;
    for (auto& m : menus_)
        m = {true, true};
    const std::int64_t now = clock_.nowMs();
    for (int i = 0; i < kTimerCount; ++i) {
        const TimerDesign& d = timerDesigns()[i];
        timers_[i] = {d.intervalMs, d.enabled, now + d.intervalMs};
        running_ |= static_cast<std::uint32_t>(d.enabled) << i;
    }
    for (int i = 0; i < kLabelCount; ++i)
        topmostFirst_[i] = static_cast<LabelId>(i);
    // Ascending stack order, so the lowest stack value comes first and labelAt can stop at its
    // first hit.
    std::sort(topmostFirst_.begin(), topmostFirst_.end(),
              [](LabelId a, LabelId b) { return design(a).stack < design(b).stack; });
}

// T is deduced from both field and value, so callers must pass the field's exact type; the caption
// setters build a std::string for this reason.
template <class T>
void Board::assign(T& field, T value, ControlRef control, Property property)
{
    if (field == value)
        return;
    markDirty(control);
    if constexpr (std::is_trivially_copyable_v<T>) {
        // Recorded last, so that the call ends the setter.
        const T before = field;
        field = value;
        if (recorder_.active())
            recorder_.record({control, property}, before, value);
    } else {
        // Recorded before the move, while field still holds the old text and value the new one.
        if (recorder_.active())
            recorder_.record({control, property}, field, value);
        field = std::move(value);
    }
}

// Does for many labels what assign does for one, with a single reservation in the recorder. values
// must be at least as long as ids.
template <class T>
void Board::assignAll(std::span<const LabelId> ids, std::span<const T> values, T LabelState::*field,
                      Property property)
{
    const bool recorded = recorder_.active();
    // Room is taken for the case that every label changes, and keep(w) then ends the record where
    // writing stopped: with three ids and one unchanged, two entries are written.
    ByteWriter w = recorded ? recorder_.roomFor<T>(ids.size()) : ByteWriter{nullptr};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        T& now = labels_[index(ids[i])].*field;
        if (now == values[i])
            continue;
        markDirty(ref(ids[i]));
        if (recorded)
            ChangeRecorder::put(w, {ref(ids[i]), property}, now, values[i]);
        now = values[i];
    }
    if (recorded)
        recorder_.keep(w);
}

void Board::setLefts(std::span<const LabelId> ids, std::span<const float> lefts)
{
    assignAll(ids, lefts, &LabelState::left, Property::Left);
}

void Board::setVisible(std::span<const LabelId> ids, std::span<const bool> visible)
{
    assignAll(ids, visible, &LabelState::visible, Property::Visible);
}

// Captions changed here are marked dirty but not recorded.
void Board::setTranslator(const language::Translator& translator)
{
    const auto retranslate = [&](std::string& shown, std::string& source, ControlRef control) {
        // Under a translator that passes texts through, the shown text is itself the source, so it
        // is saved before being replaced. Between two translating languages the saved source is
        // used again, never the translated text.
        if (translator_->passesThrough())
            source = shown;
        std::string now = translator.passesThrough() ? std::move(source) : translator.shown(source);
        if (translator.passesThrough())
            source.clear();
        if (now != shown) {
            shown = std::move(now);
            markDirty(control);
        }
    };
    sources_.resize(kLabelCount);
    retranslate(formCaption_, formSource_, {ControlKind::Form, 0});
    for (int i = 0; i < kLabelCount; ++i)
        retranslate(labels_[i].caption, sources_[i], ref(static_cast<LabelId>(i)));
    // No menu text is compared here, so every menu is marked.
    for (int i = 0; i < kMenuCount; ++i)
        markDirty({ControlKind::Menu, static_cast<std::uint8_t>(i)});
    if (translator.passesThrough())
        sources_.clear();
    // Set last, since retranslate reads the old translator through this pointer.
    translator_ = &translator;
}

void Board::setFormCaption(std::string_view caption)
{
    if (!translator_->passesThrough()) {
        formSource_ = caption;
        assign(formCaption_, translator_->shown(caption), {ControlKind::Form, 0}, Property::Caption);
    } else if (formCaption_ != caption) {
        assign(formCaption_, std::string(caption), {ControlKind::Form, 0}, Property::Caption);
    }
}

void Board::setCaption(LabelId id, std::string_view caption)
{
    std::string& shown = labels_[index(id)].caption;
    if (!translator_->passesThrough()) {
        // The source is stored even if the translation equals what is shown, because a later
        // change of language starts from it. sources_ has entries only while the translator does
        // not pass texts through.
        sources_[index(id)] = caption;
        assign(shown, translator_->shown(caption), ref(id), Property::Caption);
    } else if (shown != caption) {
        assign(shown, std::string(caption), ref(id), Property::Caption);
    }
}

void Board::setVisible(LabelId id, bool visible)
{
    assign(labels_[index(id)].visible, visible, ref(id), Property::Visible);
}

void Board::setBackColor(LabelId id, Colour colour)
{
    assign(labels_[index(id)].backColor, colour, ref(id), Property::BackColor);
}

void Board::setForeColor(LabelId id, Colour colour)
{
    assign(labels_[index(id)].foreColor, colour, ref(id), Property::ForeColor);
}

void Board::setLeft(LabelId id, float left)
{
    assign(labels_[index(id)].left, left, ref(id), Property::Left);
}

void Board::setTop(LabelId id, float top)
{
    assign(labels_[index(id)].top, top, ref(id), Property::Top);
}

void Board::setWidth(LabelId id, float width)
{
    assign(labels_[index(id)].width, width, ref(id), Property::Width);
}

void Board::setVisible(LineId id, bool visible)
{
    assign(lines_[index(id)], visible, {ControlKind::Line, static_cast<std::uint8_t>(id)},
           Property::Visible);
}

void Board::setVisible(MenuId id, bool visible)
{
    assign(menus_[index(id)].visible, visible, {ControlKind::Menu, static_cast<std::uint8_t>(id)},
           Property::Visible);
}

void Board::setEnabled(TimerId id, bool enabled)
{
    TimerState& t = timers_[index(id)];
    if (t.enabled == enabled)
        return;
    // Enabling starts a full interval from now. Enabling a timer that already runs has returned
    // above and keeps its due time.
    if (enabled)
        t.dueMs = clock_.nowMs() + t.intervalMs;
    soonestKnown_ = false;
    // The toggle is right only because the early return leaves just real changes: the bit must
    // match t.enabled before and after.
    running_ ^= 1u << index(id);
    assign(t.enabled, enabled, {ControlKind::Timer, static_cast<std::uint8_t>(id)}, Property::Enabled);
}

// Caches the earliest due time and a bit mask of every timer due then. With timers 0, 2 and 5 due
// at 400, 200 and 200, soonest_ ends as 200 and dueSoonest_ as bits 2 and 5.
void Board::findSoonest() const
{
    soonestKnown_ = true;
    dueSoonest_ = 0;
    // With no timer running soonest_ keeps its old value, so an empty dueSoonest_ is what tells.
    if (running_ == 0)
        return;
    // The first running timer starts the search, which then only compares.
    const int first = std::countr_zero(running_);
    soonest_ = timers_[first].dueMs;
    dueSoonest_ = 1u << first;
    // Each `left & (left - 1)` clears the lowest set bit, so the loop visits running timers only.
    for (std::uint32_t left = running_ & (running_ - 1); left != 0; left &= left - 1) {
        const int i = std::countr_zero(left);
        const std::int64_t due = timers_[i].dueMs;
        if (due < soonest_) {
            soonest_ = due;
            dueSoonest_ = 1u << i;
        } else if (due == soonest_) {
            dueSoonest_ |= 1u << i;
        }
    }
}

std::optional<LabelId> Board::labelAt(float x, float y) const
{
    for (LabelId id : topmostFirst_) {
        const LabelState& l = labels_[index(id)];
        // Left and top edges belong to the label, right and bottom do not: left 100 and width 50
        // takes x from 100 to just under 150. Height comes from the design, as the state keeps
        // none.
        if (l.visible && x >= l.left && x < l.left + l.width && y >= l.top &&
            y < l.top + static_cast<float>(design(id).height))
            return id;
    }
    return std::nullopt;
}

std::vector<ControlRef> Board::takeDirty()
{
    std::vector<ControlRef> changed(dirty_.begin(), dirty_.begin() + dirtyCount_);
    // Clears only the flags of the listed controls; kFirstOfKind gives where each kind begins in
    // the flat flag array.
    for (ControlRef c : changed)
        isDirty_[kFirstOfKind[static_cast<std::size_t>(c.kind)] + c.index] = false;
    dirtyCount_ = 0;
    return changed;
}

}  // namespace orvenna
