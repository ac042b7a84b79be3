/*
 * Turns a control and event pair into a named handler: registration builds the trace name from the
 * pair and stores the handler under it, and lookup finds it again when the event comes.
 */
#include "board/handlers.h"

#include <mutex>
#include <set>
#include <stdexcept>

#include "board/catalogue.h"
#include "platform/program_mutex.h"
#include "platform/raise_error.h"

namespace orvenna {

namespace {
std::string_view eventName(Event event)
{
    switch (event) {
    case Event::Load: return "Load";
    case Event::Click: return "Click";
    case Event::Timer: return "Timer";
    }
    return {};
}

std::string_view controlName(const Control& control)
{
    return std::visit(
        []<class C>(const C& c) -> std::string_view {
            if constexpr (std::is_same_v<C, TheForm>)
                return "Form";
            else
                return design(c).name;
        },
        control);
}

// The names of handlers, made once for the program; forms on several
// threads may register theirs at once.
std::string_view keptName(std::string name)
{
    static platform::ProgramMutex mutex;
    static std::set<std::string, std::less<>> names;
    std::lock_guard lock(mutex);
    // A set's nodes never move, so views handed out earlier survive later inserts. A name already
    // there, say "Form_Load" from a second form, yields the stored string.
    return *names.insert(std::move(name)).first;
}
}  // namespace

void Handlers::add(HandlerKey key, std::function<void(Form&)> run, bool (*changesNothing)(const Form&))
{
    const std::string_view name =
        keptName(std::string(controlName(key.control)) + "_" + std::string(eventName(key.event)));
    // If the key is taken, the first handler stays in place and the error names the control and
    // event.
    if (!table_.try_emplace(key, Handler{name, std::move(run), changesNothing}).second)
        raiseError(std::logic_error("two handlers for " + std::string(name)));
}

const Handler* Handlers::find(HandlerKey key) const
{
    auto found = table_.find(key);
    // Null means no handler, which Form::runHandler ignores. Later additions leave the pointer
    // valid, since map nodes stay put.
    return found == table_.end() ? nullptr : &found->second;
}

}  // namespace orvenna
