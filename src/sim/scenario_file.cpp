/*
 * Loads a scenario file whole into a string, with stat checking its kind and size by path before
 * fopen is called. Each failed check goes through stopWith, which does not return, so the steps
 * after it can rely on what was checked. Every message is the shown path, a colon and the reason.
 */
#include "sim/scenario_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "sim/scenario.h"
#include "options/shown_input.h"
#include "sim/stopping.h"

namespace orvenna::sim {

namespace {
std::string kindOf(unsigned mode)
{
    if (S_ISDIR(mode))
        return "is a directory";
    if (S_ISBLK(mode) || S_ISCHR(mode))
        return "is a device";
    if (S_ISFIFO(mode))
        return "is a FIFO";
#ifdef S_ISSOCK
    if (S_ISSOCK(mode))
        return "is a socket";
#endif
    return "is not a regular file";
}

std::string errorText(int error)
{
    return std::generic_category().message(error);
}
}  // namespace

std::string readScenarioFile(const std::string& path)
{
    const auto fail = [&](const std::string& what) { return ScenarioError(shownName(path) + ": " + what); };
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        stopWith(fail(errorText(errno)));
    if (!S_ISREG(status.st_mode))
        stopWith(fail(kindOf(status.st_mode)));
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > kScenarioFileLimit)
        stopWith(fail("larger than " + std::to_string(kScenarioFileLimit >> 20) + " MiB"));
    // The C standard does not make fopen set errno, so it is cleared first: a zero afterwards
    // picks the general text.
    errno = 0;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!in)
        stopWith(fail(errno != 0 ? errorText(errno) : "cannot be opened"));
    // Whatever the file grew by since is left unread.
    std::string text(static_cast<std::size_t>(size), '\0');
    // A file that shrank since stat gives fewer bytes, and the resize cuts off the unused zeros.
    text.resize(std::fread(text.data(), 1, text.size(), in.get()));
    if (std::ferror(in.get()))
        stopWith(fail("cannot be read"));
    return text;
}

}  // namespace orvenna::sim
