#include "board/handlers.h"
#include "board/lifecycle.h"

namespace orvenna {

void registerAllHandlers(Handlers& handlers)
{
    registerLifecycleHandlers(handlers);
}

}  // namespace orvenna
