#pragma once

#include <QString>
#include <ostream>

// Lets GoogleTest print a QString as its text, in values and in messages.
inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}
