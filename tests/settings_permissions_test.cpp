#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "settings/settings_store.h"
#include "support/child_process.h"

namespace orvenna::settings {
namespace {

namespace fs = std::filesystem;

// What a run of an ordinary user saw: its warnings, one a line, and whether
// the settings it changed held for the run.
struct UserRun {
    std::string warnings;
    bool changeHeld = false;
};

// Opens the store, changes a setting twice and reports, in a process of its
// own that runs as an ordinary user where the tests run as root, who reads
// and writes every file.
UserRun openAndChangeAsOrdinaryUser(const fs::path& file)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {"no pipe", false};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
                                 ::setresuid(65534, 65534, 65534) != 0))
            ::_exit(3);
        std::string report;
        SettingsStore store(file, [&report](std::string_view w) { report.append(w).append("\n"); });
        store.change([](Settings& s) { s.language = language::Language::English; });
        store.change([](Settings& s) { s.set(Switch::AlwaysOnTop, true); });
        report += store.settings().language == language::Language::English ? "held" : "lost";
        const bool sent = ::write(pipeEnds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 4);
    }
    ::close(pipeEnds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {"the child failed: " + std::to_string(status), false};
    const bool held = out.ends_with("held");
    out.resize(out.size() - 4);
    return {out, held};
}

std::string contentsOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

TEST(SettingsPermissions, AnUnreadableFileAndAReadOnlyFolderGiveTheDefaultsAndAreLeftAlone)
{
    const fs::path dir = test::uniqueTempPath("orvenna-settings-permissions");
    const fs::path folder = dir / "orvenna";
    const fs::path file = folder / "settings.ini";
    fs::create_directories(folder);
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const std::string old = "language = ja\nalways_on_top = false\n";
    std::ofstream(file) << old;

    // Unreadable, in a folder the user may write: read fails, the change replaces it.
    fs::permissions(file, fs::perms::none);
    fs::permissions(folder, fs::perms::all);
    const UserRun unreadable = openAndChangeAsOrdinaryUser(file);
    EXPECT_EQ(unreadable.warnings, file.string() + ": cannot be read: Permission denied; the settings are the defaults\n");
    EXPECT_TRUE(unreadable.changeHeld);

    // Readable, in a folder the user may not write: read works, writes fail, told once.
    std::ofstream(file) << old;
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const UserRun readOnly = openAndChangeAsOrdinaryUser(file);
    EXPECT_EQ(readOnly.warnings,
              file.string() + ": cannot be written: Permission denied; the settings hold for this run only\n");
    EXPECT_TRUE(readOnly.changeHeld);
    EXPECT_EQ(contentsOf(file), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    fs::permissions(folder, fs::perms::owner_all);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace orvenna::settings
