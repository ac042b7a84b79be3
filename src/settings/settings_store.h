#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "settings/settings.h"
#include "settings/settings_text.h"

namespace orvenna::settings {

// A settings file larger than this is no file this program wrote: it is not read.
inline constexpr std::uintmax_t kMaxSettingsFileBytes = 64 * 1024;

// The settings file of a desktop that follows the XDG base directories:
// $XDG_CONFIG_HOME/orvenna/settings.ini, with ~/.config where that is unset
// or not an absolute path.
std::filesystem::path xdgSettingsFile(std::string_view xdgConfigHome, std::string_view home);
// The same for this process, from its XDG_CONFIG_HOME and HOME.
std::filesystem::path xdgSettingsFile();
// The settings file of a Windows user: %APPDATA%\Orvenna\settings.ini.
std::filesystem::path appDataSettingsFile(const std::filesystem::path& appData);

// The settings of one run and the file they are kept in. The file is read once,
// at the start; it is written only when a setting changes, whole, into a new
// file beside it that then takes its place, so that a crash or a full disk
// leaves the old file or the new one, never half of one.
class SettingsStore {
public:
    using Warning = std::function<void(std::string_view)>;

    // Settings that live for this run only: nothing is read or written.
    SettingsStore() = default;
    // Reads the file. A missing file gives the defaults; a file that cannot be
    // read, is too large or does not parse gives them too, with one warning,
    // and stays as it is until a setting changes.
    SettingsStore(std::filesystem::path file, Warning warning);

    const Settings& settings() const { return settings_; }
    // The file, or an empty path for settings that live for this run only.
    const std::filesystem::path& file() const { return file_; }
    // Changes the settings and, when that made them differ, writes the file.
    // A write that fails is warned about once a run; the settings still hold
    // for the rest of the run.
    void change(const std::function<void(Settings&)>& edit);

    // Called with the new file written and closed, before it replaces the old:
    // lets a test stop the program there.
    void setBeforeReplacing(std::function<void(const std::filesystem::path&)> hook)
    {
        beforeReplacing_ = std::move(hook);
    }

private:
    void read();
    // What went wrong, or nothing.
    std::string write(const std::filesystem::path& file, std::string_view contents) const;
    void warn(std::string_view what) const;

    std::filesystem::path file_;  // empty: nothing on disk
    Warning warning_;
    SettingsText text_;
    Settings settings_;
    bool writeFailureTold_ = false;
    std::function<void(const std::filesystem::path&)> beforeReplacing_;
};

}  // namespace orvenna::settings
