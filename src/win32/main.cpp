// The Windows program: the board in a Win32 window.

#include "win32/windows_api.h"

#include <shellapi.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "program_version.h"
#include "win32/board_window.h"
#include "win32/command_options.h"
#include "win32/ui_language.h"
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

// A line on the standard error stream, if the program has one: a setting that
// could not be read or kept is no reason to stop a rider with a message box.
void warnOnStderr(std::string_view text)
{
    const std::string line = "orvenna: " + std::string(text) + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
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
        tell(STD_OUTPUT_HANDLE, kUsage);
        return 0;
    }
    if (const auto* error = std::get_if<OptionError>(&parsed)) {
        tell(STD_ERROR_HANDLE, "orvenna: " + error->message + "\n" + kUsage);
        return kUsageError;
    }
    try {
        Options options = std::get<Options>(parsed);
        const wchar_t* appData = _wgetenv(L"APPDATA");
        orvenna::settings::SettingsStore settings =
            options.noSettings || appData == nullptr
                ? orvenna::settings::SettingsStore()
                : orvenna::settings::SettingsStore(orvenna::settings::appDataSettingsFile(appData), warnOnStderr);
        options.language = orvenna::settings::startLanguage(
            options.languageGiven ? std::optional(options.language) : std::nullopt, settings.settings(),
            userInterfaceLanguage());
        BoardWindow window(options, std::move(settings));
        return window.run();
    } catch (const std::exception& e) {
        tell(STD_ERROR_HANDLE, std::string("orvenna: ") + e.what() + "\n");
        return 1;
    }
}
