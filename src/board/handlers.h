#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace orvenna {

class Form;
using Handler = void (*)(Form&);

// The window's event handlers by name ("Form_Load", "Timer1_Timer",
// "Label102_Click" ...). An event whose handler is not registered does nothing.
class Handlers {
public:
    void add(std::string_view name, Handler handler) { table_[std::string(name)] = handler; }
    Handler find(std::string_view name) const
    {
        auto found = table_.find(std::string(name));
        return found == table_.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<std::string, Handler> table_;
};

// Registers the handlers of every part of the program.
void registerAllHandlers(Handlers& handlers);

}  // namespace orvenna
