#pragma once

#include <thread>

#include "language/language.h"

namespace orvenna::desktop {

// Reads on a thread of its own, for as long as the object lives, what the
// board needs before its first paint and the display's connection does not:
// the system's font configuration (dozens of XML files) and the language's
// catalogue. Made while the application connects to the display, which takes
// longer, it spares the main thread that reading; it waits for it at the end.
class ReadingAhead {
public:
    explicit ReadingAhead(language::Language language);
    ~ReadingAhead();
    ReadingAhead(const ReadingAhead&) = delete;
    ReadingAhead& operator=(const ReadingAhead&) = delete;

private:
    std::thread reading_;
};

}  // namespace orvenna::desktop
