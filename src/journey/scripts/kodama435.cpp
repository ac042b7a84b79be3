#include "journey/scripts/scripts.h"

namespace orvenna::journey {

using enum LabelId;
using enum TimerId;
using namespace colours;

const Script& kodama435Script()
{
    static const Script script = {
        cue(before("18:49")),
        cue(span("18:49", "23:27")),
        cue(from("23:28")),
    };
    return script;
}

}  // namespace orvenna::journey
