#include "language/translator.h"

namespace orvenna::language {

// Generated at build time from the list of po/*.po: the text of the catalogue
// po/<name>.po, or nothing where there is none.
std::string_view builtInCatalogueNamed(std::string_view name);

std::string_view builtInCatalogue(Language language)
{
    const std::string_view name = row(language).catalogue;
    return name.empty() ? std::string_view() : builtInCatalogueNamed(name);
}

}  // namespace orvenna::language
