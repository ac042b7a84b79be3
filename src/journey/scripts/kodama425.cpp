/*
 * Splits the day at 14:49 and 19:22 into three cues, none of which has any steps.
 */
#include "journey/scripts/scripts.h"

namespace orvenna::journey {

using enum LabelId;
using enum TimerId;
using namespace colours;

const Script& kodama425Script()
{
    static const Script script = {
        cue(before("14:49")),
        cue(span("14:49", "19:21")),
        cue(from("19:22")),
    };
    return script;
}

}  // namespace orvenna::journey
