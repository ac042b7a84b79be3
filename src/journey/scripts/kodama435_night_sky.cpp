#include "board/form.h"
#include "journey/scripts/scripts.h"

namespace orvenna::journey {

void kodama435NightSky(Form&) {}

}  // namespace orvenna::journey
