/*
 * Rewrites the query of an address as command-line arguments. The query is cut at "&" and "="
 * before anything is decoded, so that an escaped %26 or %3D in a value stays part of that value.
 */
#include "options/query_arguments.h"

#include <optional>

namespace orvenna::options {

namespace {

std::optional<int> hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

// "%41" is "A", "+" a space; a "%" without two hex digits stays as it is.
std::string decoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
            continue;
        }
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::optional<int> high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
            if (high && low) {
                // Escapes give bytes, not characters: "%C3%A9" becomes the two UTF-8 bytes of one
                // letter.
                out += static_cast<char>(*high * 16 + *low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace

std::vector<std::string> queryArguments(std::string_view query)
{
    if (query.starts_with('?'))
        query.remove_prefix(1);
    std::vector<std::string> arguments;
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view parameter = query.substr(0, end);
        if (!parameter.empty()) {
            const std::size_t equals = parameter.find('=');
            std::string argument = "--" + decoded(parameter.substr(0, equals));
            // The "=" is kept even with nothing behind it: "clock=" gives an empty value, "clock"
            // none at all.
            if (equals != std::string_view::npos)
                argument += "=" + decoded(parameter.substr(equals + 1));
            arguments.push_back(std::move(argument));
        }
        // The last parameter needs its own case: npos + 1 wraps to 0, which would remove nothing
        // and loop forever.
        query.remove_prefix(end == std::string_view::npos ? query.size() : end + 1);
    }
    return arguments;
}

}  // namespace orvenna::options
