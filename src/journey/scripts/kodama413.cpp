/*
 * Splits the day at 10:03 and 14:22 into three cues, none of which has any steps.
 */
#include "journey/scripts/scripts.h"

namespace orvenna::journey {

using enum LabelId;
using enum TimerId;
using namespace colours;

const Script& kodama413Script()
{
    static const Script script = {
        cue(before("10:03")),
        cue(span("10:03", "14:21")),
        cue(from("14:22")),
    };
    return script;
}

}  // namespace orvenna::journey
