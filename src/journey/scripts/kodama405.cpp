/*
 * Splits the day at 06:52 and 11:22 into three cues, none of which has any steps.
 */
#include "journey/scripts/scripts.h"

namespace orvenna::journey {

using enum LabelId;
using enum TimerId;
using namespace colours;

const Script& kodama405Script()
{
    static const Script script = {
        cue(before("06:52")),
        cue(span("06:52", "11:21")),
        cue(from("11:22")),
    };
    return script;
}

}  // namespace orvenna::journey
