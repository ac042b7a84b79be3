#include "animation/express_marker.h"

#include "board/control_roles.h"
#include "board/form.h"

namespace orvenna::animation {

namespace {
using namespace roles;

void place(Form& form, double left)
{
    form.board().setVisible(expressMarker, true);
    form.board().setLeft(expressMarker, static_cast<float>(left));
}
}  // namespace

// The rules apply in order and a later one overrides an earlier one: the run
// west from Tokyo overrides the parked position from 20:35.
void ExpressMarkerTick(Form& form)
{
    const platform::LocalTime now = form.localTime();
    const int m = now.hour * 60 + now.minute;
    form.state().nowMinute = static_cast<std::int16_t>(m);
    if (m < 1224)
        form.board().setVisible(expressMarker, false);
    if (m >= 1224 && m <= 1324)
        place(form, 10950.0f);
    if (m >= 1235 && m <= 1331)
        place(form, 106600 - m * 77.45);
    if (m == 1332)
        place(form, 3437.4f);
    if (m >= 1333 && m <= 1369)
        place(form, 85641 - m * 61.743);
    if (m == 1370)
        place(form, 1152.9f);
    if (m >= 1371 && m <= 1384)
        place(form, 69987 - m * 50.21);
    if (m == 1385)
        place(form, 450.0f);
    if (m > 1385)
        form.board().setVisible(expressMarker, false);
}

void registerExpressMarkerHandlers(Handlers& handlers)
{
    handlers.add(onTimer(TimerId::Timer16), ExpressMarkerTick);
}

}  // namespace orvenna::animation
