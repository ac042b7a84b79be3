/*
 * Splits the day at 11:50 and 16:12 into three cues, none of which has any steps.
 */
#include "journey/scripts/scripts.h"

namespace orvenna::journey {

using enum LabelId;
using enum TimerId;
using namespace colours;

const Script& kodama414Script()
{
    static const Script script = {
        cue(before("11:50")),
        cue(span("11:50", "16:11")),
        cue(from("16:12")),
    };
    return script;
}

}  // namespace orvenna::journey
