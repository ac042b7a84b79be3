/*
 * Plays sound files by name from the executable's folder, without waiting for them to end.
 */
#include "win32/win32_sound.h"

#include "win32/windows_api.h"

#include <mmsystem.h>

#include <string>

#include "win32/wide_text.h"

namespace orvenna::win32 {

namespace {
std::wstring executableFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A path that does not fit is cut and gives the full buffer size as its length, so only a
        // smaller length is complete; otherwise the buffer doubles, from 260 to 520 and so on.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L"\\/"));
}
}  // namespace

const std::wstring& programFolder()
{
    // Looked up on the first call and reused after that.
    static const std::wstring folder = executableFolder();
    return folder;
}

void WindowsSoundPlayer::playAsync(std::string_view fileName)
{
    const std::wstring& folder = programFolder();
    // Without SND_NODEFAULT the system plays its default sound when the file cannot be.
    PlaySoundW((folder + L"\\" + widen(fileName)).c_str(), nullptr, SND_ASYNC | SND_FILENAME);
}

}  // namespace orvenna::win32
