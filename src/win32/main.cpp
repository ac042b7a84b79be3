// The Windows program: the board in a Win32 window.

#include "win32/windows_api.h"

#include <shellapi.h>

#include <exception>
#include <string>
#include <vector>

#include "program_version.h"
#include "win32/board_window.h"
#include "win32/command_options.h"
#include "win32/wide_text.h"

namespace {

using namespace orvenna::win32;

constexpr int kUsageError = 2;

std::vector<std::string> arguments()
{
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> result;
    for (int i = 1; i < count; ++i)
        result.push_back(narrow(words[i]));
    LocalFree(words);
    return result;
}

// A window program has no console of its own: the text goes to the standard
// stream it was started with, else to the console of the program that started
// it, else into a message box.
void tell(DWORD stream, const std::string& text)
{
    HANDLE out = GetStdHandle(stream);
    if (out == nullptr || out == INVALID_HANDLE_VALUE) {
        if (AttachConsole(ATTACH_PARENT_PROCESS))
            out = GetStdHandle(stream);
    }
    DWORD written = 0;
    if (out != nullptr && out != INVALID_HANDLE_VALUE &&
        WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr))
        return;
    MessageBoxW(nullptr, widen(text).c_str(), L"orvenna", MB_OK | (stream == STD_ERROR_HANDLE ? MB_ICONERROR : 0));
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    const ParsedOptions parsed = parseOptions(arguments());
    if (std::holds_alternative<ShowVersion>(parsed)) {
        tell(STD_OUTPUT_HANDLE, std::string("orvenna ") + orvenna::kProgramVersion + "\n");
        return 0;
    }
    if (std::holds_alternative<ShowHelp>(parsed)) {
        tell(STD_OUTPUT_HANDLE, usage());
        return 0;
    }
    if (const auto* error = std::get_if<OptionError>(&parsed)) {
        tell(STD_ERROR_HANDLE, "orvenna: " + error->message + "\n" + usage());
        return kUsageError;
    }
    try {
        BoardWindow window(std::get<Options>(parsed));
        return window.run();
    } catch (const std::exception& e) {
        tell(STD_ERROR_HANDLE, std::string("orvenna: ") + e.what() + "\n");
        return 1;
    }
}
