/*
 * Keeps the catalogue texts in one map under their catalogue names. The page writes a text through
 * the pointer that catalogueRoom gives, and catalogueText then hands out a view of those same
 * bytes.
 */
#include "web/page_catalogues.h"

#include <algorithm>
#include <map>
#include <string>

#include "language/catalogues.h"
#include "web/page_catalogue_names.h"

namespace orvenna::web {

namespace {
std::map<std::string, std::string, std::less<>>& given()
{
    static std::map<std::string, std::string, std::less<>> texts;
    return texts;
}
}  // namespace

char* catalogueRoom(language::Language language, std::size_t size)
{
    const std::string_view name = language::row(language).catalogue;
    if (name.empty() || !language::hasCatalogue(name))
        return nullptr;
    // A second call for the same catalogue reuses its string and may move the bytes, so pointers
    // and views taken earlier must not be used after it.
    std::string& text = given()[std::string(name)];
    text.assign(size, '\0');
    return text.data();
}

}  // namespace orvenna::web

namespace orvenna::language {

bool hasCatalogue(std::string_view name)
{
    return std::ranges::find(web::kCatalogueNames, name) != std::end(web::kCatalogueNames);
}

std::string_view catalogueText(std::string_view name)
{
    const auto found = web::given().find(name);
    return found == web::given().end() ? std::string_view() : std::string_view(found->second);
}

}  // namespace orvenna::language
