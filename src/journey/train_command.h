#pragma once

#include <optional>
#include <string_view>

#include "values/control_ids.h"

namespace orvenna::journey {

// The menu command that chooses the train of a number such as "405"; none for a
// number that no train has. Front ends take the number on their command lines.
std::optional<MenuId> trainCommand(std::string_view number);

// The number of the train that a train's menu command chooses: "405" for mnu405.
std::string_view trainNumber(MenuId command);

}  // namespace orvenna::journey
