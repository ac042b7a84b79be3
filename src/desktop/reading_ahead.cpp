#include "desktop/reading_ahead.h"

#include <fontconfig/fontconfig.h>

#include "language/translator.h"

namespace orvenna::desktop {

// The configuration read here becomes fontconfig's current one, which Qt's
// font database then finds made; the translator is the shared one that the
// board is made with.
ReadingAhead::ReadingAhead(language::Language language)
    : reading_([language] {
          FcInit();
          language::translator(language);
      })
{
}

ReadingAhead::~ReadingAhead()
{
    reading_.join();
}

}  // namespace orvenna::desktop
