#include "journey/train_command.h"

#include "board/catalogue.h"
#include "journey/trains.h"

namespace orvenna::journey {

std::optional<MenuId> trainCommand(std::string_view number)
{
    // Each train's command is named after its number: mnu405 chooses the 405.
    constexpr std::string_view kPrefix = "mnu";
    for (const Train& t : trains()) {
        const std::string_view name = design(t.command).name;
        if (name.size() == kPrefix.size() + number.size() && name.starts_with(kPrefix) && name.ends_with(number))
            return t.command;
    }
    return std::nullopt;
}

}  // namespace orvenna::journey
