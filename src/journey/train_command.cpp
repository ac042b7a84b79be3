#include "journey/train_command.h"

#include "board/catalogue.h"
#include "journey/trains.h"

namespace orvenna::journey {

std::optional<MenuId> trainCommand(std::string_view number)
{
    for (const Train& t : trains())
        if (trainNumber(t.command) == number)
            return t.command;
    return std::nullopt;
}

std::string_view trainNumber(MenuId command)
{
    // Each train's command is named after its number: mnu405 chooses the 405.
    constexpr std::string_view kPrefix = "mnu";
    return design(command).name.substr(kPrefix.size());
}

}  // namespace orvenna::journey
