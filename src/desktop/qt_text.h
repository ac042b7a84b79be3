/*
 * Makes a QString from UTF-8 by its length, needing no terminating null.
 */
#pragma once

#include <QString>
#include <string_view>

namespace orvenna::desktop {

inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace orvenna::desktop
