#include "options/window_warning.h"

#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdio>
#endif

#include "options/window_options.h"

namespace orvenna::options {

void warnOnStderr(std::string_view text)
{
    const std::string line = std::string(kWindowProgram) + ": " + std::string(text) + "\n";
#ifdef _WIN32
    // A window program's C streams need not reach the handle it was started with.
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
#else
    std::fwrite(line.data(), 1, line.size(), stderr);
#endif
}

}  // namespace orvenna::options
