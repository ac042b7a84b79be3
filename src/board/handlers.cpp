#include "board/handlers.h"

#include <stdexcept>

#include "board/catalogue.h"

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
}  // namespace

void Handlers::add(HandlerKey key, std::function<void(Form&)> run, bool (*changesNothing)(const Form&))
{
    std::string name = std::string(controlName(key.control)) + "_" + std::string(eventName(key.event));
    if (!table_.try_emplace(key, Handler{name, std::move(run), changesNothing}).second)
        throw std::logic_error("two handlers for " + name);
}

const Handler* Handlers::find(HandlerKey key) const
{
    auto found = table_.find(key);
    return found == table_.end() ? nullptr : &found->second;
}

}  // namespace orvenna
