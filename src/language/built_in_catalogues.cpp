#include <cstddef>

#include "language/translator.h"

namespace orvenna::language {

// Generated at build time from po/*.po.
extern const char kEnglishCatalogue[];
extern const std::size_t kEnglishCatalogueSize;

std::string_view builtInCatalogue(Language language)
{
    if (language == Language::English)
        return {kEnglishCatalogue, kEnglishCatalogueSize};
    return {};
}

}  // namespace orvenna::language
