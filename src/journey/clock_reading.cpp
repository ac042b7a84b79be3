/*
 * Reads the time once, so that the clock caption and nowMinute describe the same moment; 23:59
 * stores 1439.
 */
#include "journey/clock_reading.h"

#include "board/form.h"

namespace orvenna::journey {

void readClock(Form& form)
{
    const platform::LocalTime now = form.localTime();
    form.board().setCaption(LabelId::Label5, platform::timeText(now));
    form.state().nowMinute = static_cast<std::int16_t>(now.hour * 60 + now.minute);
}

}  // namespace orvenna::journey
