#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "values/control_ids.h"

namespace orvenna {

class Form;

// What a handler answers: the window's opening, a click, a timer's tick.
enum class Event : std::uint8_t { Load, Click, Timer };

// The window itself, as the control that opens.
struct TheForm {
    auto operator<=>(const TheForm&) const = default;
};

using Control = std::variant<TheForm, LabelId, ButtonId, MenuId, TimerId>;

// A control and one of its events; made by the functions below, which pair each
// kind of control with the event it has.
struct HandlerKey {
    Control control;
    Event event;
    auto operator<=>(const HandlerKey&) const = default;
};

constexpr HandlerKey onLoad() { return {TheForm{}, Event::Load}; }
constexpr HandlerKey onClick(LabelId label) { return {label, Event::Click}; }
constexpr HandlerKey onClick(ButtonId button) { return {button, Event::Click}; }
constexpr HandlerKey onClick(MenuId menu) { return {menu, Event::Click}; }
constexpr HandlerKey onTimer(TimerId timer) { return {timer, Event::Timer}; }

// A handler with the name it has in traces, "Form_Load", "Timer1_Timer",
// "Label102_Click" and so on, from its control's design name. The name is kept
// to the end of the program, so that what a run recorded may name its handler
// after the form is gone, without a copy of the name.
struct Handler {
    std::string_view name;
    std::function<void(Form&)> run;
    // If given, tells before a run, from what the run would read, that it would
    // change nothing and call nothing: such a run is left out, its recording too.
    bool (*changesNothing)(const Form&) = nullptr;
};

// The window's event handlers. An event whose handler is not registered does nothing.
class Handlers {
public:
    // A key takes one handler: a second one for the same key is a fault in a table.
    void add(HandlerKey key, std::function<void(Form&)> run, bool (*changesNothing)(const Form&) = nullptr);

    // One handler for each row of a table: the row names its control, and the
    // handler is run with the row, which it refers to: the table must outlive it.
    template <class Row, std::size_t N, class KeyOf>
    void addRows(const std::array<Row, N>& rows, KeyOf keyOf, void (*run)(Form&, const Row&))
    {
        for (const Row& row : rows)
            add(keyOf(row), [&row, run](Form& form) { run(form, row); });
    }

    const Handler* find(HandlerKey key) const;

private:
    std::map<HandlerKey, Handler> table_;
};

}  // namespace orvenna
