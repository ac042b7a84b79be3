// The Windows program: the board in a Win32 window.

#include "win32/windows_api.h"

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <string>

#include "options/exit_status.h"
#include "options/lost_output.h"
#include "options/program_arguments.h"
#include "options/window_options.h"
#include "options/window_warning.h"
#include "win32/board_window.h"
#include "win32/ui_language.h"
#include "win32/wide_text.h"

namespace {

using namespace orvenna;
using namespace orvenna::win32;

// A window program has no console of its own: the text goes to the standard
// stream it was started with, else to the console of the program that started
// it, else into a message box. Returns false when the stream is there but the
// text could not be written to it (a full disk, a closed pipe).
bool tell(DWORD stream, const std::string& text)
{
    HANDLE out = GetStdHandle(stream);
    if (out == nullptr || out == INVALID_HANDLE_VALUE) {
        if (AttachConsole(ATTACH_PARENT_PROCESS))
            out = GetStdHandle(stream);
    }
    if (out == nullptr || out == INVALID_HANDLE_VALUE) {
        MessageBoxW(nullptr, widen(text).c_str(), L"orvenna", MB_OK | (stream == STD_ERROR_HANDLE ? MB_ICONERROR : 0));
        return true;
    }
    DWORD written = 0;
    return WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
}

// The reason of a failed write as the C library would give it.
int errorNumber(DWORD error)
{
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA: return EPIPE;
    case ERROR_INVALID_HANDLE: return EBADF;
    default: return 0;
    }
}

// --help or --version: 0, or 1 with a line on stderr when the text was lost.
int print(const std::string& text)
{
    if (tell(STD_OUTPUT_HANDLE, text))
        return options::kSuccess;
    const std::string lost = options::lostOutputMessage(options::kStandardOutput, errorNumber(GetLastError()));
    tell(STD_ERROR_HANDLE, std::string(options::kWindowProgram) + ": " + lost + "\n");
    return options::kLostOutput;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    const std::string program(options::kWindowProgram);
    const options::WindowCommandLine parsed = options::parseWindowCommandLine(options::programArguments(0, nullptr));
    if (parsed.complaint) {
        tell(STD_ERROR_HANDLE, options::usageMessage(program, *parsed.complaint));
        return options::kBadUsage;
    }
    if (parsed.request == options::Request::Help)
        return print(options::windowHelp());
    if (parsed.request == options::Request::Version)
        return print(options::windowVersion());
    try {
        options::WindowOptions chosen = parsed.options;
        const wchar_t* appData = _wgetenv(L"APPDATA");
        // A setting that could not be read or kept goes to stderr alone: no
        // reason to stop a rider with a message box.
        settings::SettingsStore settings =
            chosen.noSettings || appData == nullptr
                ? settings::SettingsStore()
                : settings::SettingsStore(settings::appDataSettingsFile(appData), options::warnOnStderr);
        chosen.language = settings::startLanguage(chosen.languageGiven ? std::optional(chosen.language) : std::nullopt,
                                                  settings.settings(), userInterfaceLanguage());
        BoardWindow window(chosen, std::move(settings));
        if (!window.traceRefusal().empty()) {
            tell(STD_ERROR_HANDLE, program + ": " + window.traceRefusal() + "\n");
            return options::kBadUsage;
        }
        return window.run();
    } catch (const std::exception& e) {
        tell(STD_ERROR_HANDLE, program + ": " + e.what() + "\n");
        return options::kLostOutput;
    }
}
