/*
 * Builds the program's handler table. One empty Handlers object goes by reference through the
 * register functions of the lifecycle, journey, extras and animation parts, and each adds its own
 * handlers to it. The filled table is returned by value to the caller. A new part has to be called
 * here as well, or its handlers stay out of the table.
 */
#include "all_handlers.h"

#include "animation/express_marker.h"
#include "animation/scenery_scroller.h"
#include "animation/snow_glitter.h"
#include "animation/sparkles.h"
#include "board/lifecycle.h"
#include "extras/colour_settings.h"
#include "extras/departure_chime.h"
#include "extras/errands.h"
#include "extras/view_tint.h"
#include "journey/journey_tick.h"
#include "journey/stop_sequence.h"
#include "journey/train_choice.h"

namespace orvenna {

Handlers allHandlers()
{
    Handlers handlers;
    registerLifecycleHandlers(handlers);
    journey::registerTrainChoiceHandlers(handlers);
    journey::registerJourneyTickHandlers(handlers);
    journey::registerStopSequenceHandlers(handlers);
    extras::registerChimeHandlers(handlers);
    extras::registerColourSettingHandlers(handlers);
    extras::registerViewTintHandlers(handlers);
    extras::registerErrandHandlers(handlers);
    animation::registerSceneryScrollerHandlers(handlers);
    animation::registerSparkleHandlers(handlers);
    animation::registerSnowGlitterHandlers(handlers);
    animation::registerExpressMarkerHandlers(handlers);
    return handlers;
}

}  // namespace orvenna
