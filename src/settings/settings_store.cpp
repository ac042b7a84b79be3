/*
 * Locates the settings file, loads it into memory and writes it back when a setting differs. Two
 * forms of the state are kept side by side: the typed settings that callers see, and the text
 * entries behind them, which carry unknown keys through to the next write. File errors become text
 * for the warning callback, and the run goes on with what is in memory.
 */
#include "settings/settings_store.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <system_error>

namespace orvenna::settings {

namespace {

std::string reason(int error) { return std::generic_category().message(error); }

// A name beside the file that no other run picks at the same moment.
std::filesystem::path newFileBeside(const std::filesystem::path& file)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string suffix = ".new-";
    std::random_device random;
    // Eight hex digits make 32 random bits, as in settings.ini.new-3fa09c1e.
    for (int i = 0; i < 8; ++i)
        suffix += kHex[random() % 16];
    std::filesystem::path beside = file;
    // += extends the file name itself, where /= would name something below the file. Staying in
    // the same directory keeps the later rename within one file system.
    beside += suffix;
    return beside;
}

}  // namespace

std::filesystem::path xdgSettingsFile(std::string_view xdgConfigHome, std::string_view home)
{
    const std::filesystem::path configHome(xdgConfigHome);
    const std::filesystem::path base =
        configHome.is_absolute() ? configHome : std::filesystem::path(home) / ".config";
    return base / "orvenna" / "settings.ini";
}

std::filesystem::path xdgSettingsFile()
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // getenv gives null for an unset variable, and a string_view must not be built from null.
    return xdgSettingsFile(configHome != nullptr ? configHome : "", home != nullptr ? home : "");
}

std::filesystem::path appDataSettingsFile(const std::filesystem::path& appData)
{
    return appData / "Orvenna" / "settings.ini";
}

SettingsStore::SettingsStore(std::filesystem::path file, Warning warning)
    : file_(std::move(file)), warning_(std::move(warning))
{
    // All members are built by now, so read() can warn, or return early and leave the defaults
    // standing.
    read();
}

void SettingsStore::warn(std::string_view what) const
{
    // Calling an empty std::function would throw, so without a callback the warning is dropped.
    if (warning_)
        warning_(file_.string() + ": " + std::string(what));
}

void SettingsStore::read()
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file_, error);
    // This test has to come before the one for errors: a missing file may set error too, and a
    // first run should not warn.
    if (status.type() == std::filesystem::file_type::not_found)
        return;
    if (error) {
        warn(error.message() + "; the settings are the defaults");
        return;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        warn("is no regular file; the settings are the defaults");
        return;
    }
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    // A failure to get the size is passed over here, since the bounded read below checks the
    // length again.
    if (!error && size > kMaxSettingsFileBytes) {
        warn("is larger than 64 KiB; the settings are the defaults");
        return;
    }
    // The stream gives no reason of its own, so errno is cleared to keep an older failure out of
    // the message.
    errno = 0;
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        warn("cannot be read: " + reason(errno) + "; the settings are the defaults");
        return;
    }
    // Read to one byte past the limit: a file that grew since its size was
    // asked for is refused all the same.
    std::string contents(kMaxSettingsFileBytes + 1, '\0');
    in.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    // A file shorter than the buffer ends the read with eofbit and failbit set, which is the
    // normal case; badbit alone tells of a real read error.
    if (in.bad()) {
        warn("cannot be read: " + reason(errno) + "; the settings are the defaults");
        return;
    }
    // gcount is the number of bytes that arrived: 65536 pass the check below, 65537 do not.
    contents.resize(static_cast<std::size_t>(in.gcount()));
    if (contents.size() > kMaxSettingsFileBytes) {
        warn("is larger than 64 KiB; the settings are the defaults");
        return;
    }
    // Every file this program writes has at least its first line.
    if (contents.empty()) {
        warn("is empty; the settings are the defaults");
        return;
    }
    std::optional<SettingsText> text = SettingsText::parse(contents);
    if (!text) {
        warn("is no settings file of this program; the settings are the defaults");
        return;
    }
    text_ = std::move(*text);
    settings_ = readSettings(text_);
}

void SettingsStore::change(const std::function<void(Settings&)>& edit)
{
    // Editing a copy leaves the old settings to compare with, and an edit that throws changes
    // nothing.
    Settings changed = settings_;
    edit(changed);
    if (changed == settings_)
        return;
    settings_ = std::move(changed);
    if (file_.empty())
        return;
    // Memory is updated before the disk, so after a failed write the next change writes this one
    // too.
    writeSettings(settings_, text_);
    const std::string failure = write(file_, text_.format());
    if (!failure.empty() && !writeFailureTold_) {
        writeFailureTold_ = true;
        warn("cannot be written: " + failure + "; the settings hold for this run only");
    }
}

std::string SettingsStore::write(const std::filesystem::path& file, std::string_view contents) const
{
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        return error.message();
    const std::filesystem::path fresh = newFileBeside(file);
    {
        errno = 0;
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        out.flush();
        out.close();
        // One check covers opening, writing, flushing and closing, because a failed stream stays
        // failed. The reason is taken before the removal, which may change errno.
        if (!out) {
            const std::string failure = reason(errno);
            std::filesystem::remove(fresh, error);
            return failure;
        }
    }
    if (beforeReplacing_)
        beforeReplacing_(fresh);
    std::filesystem::rename(fresh, file, error);
    if (error) {
        // The message is copied first because remove() reuses error.
        const std::string failure = error.message();
        std::filesystem::remove(fresh, error);
        return failure;
    }
    return {};
}

}  // namespace orvenna::settings
