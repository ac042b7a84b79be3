// The simulator's write floor and the clock it is compared on.
//
//   write_floor write SOURCE DEST   reads SOURCE into memory, then writes its bytes
//                                   to the new file DEST in 1 MiB write(2) calls
//                                   and closes it; prints the seconds from the
//                                   open to the close
//   write_floor time PROGRAM ARGS   runs PROGRAM with its output to /dev/null and
//                                   prints the seconds from the fork to its end
//
// What no program writing those bytes can avoid: the floor counts neither
// making the bytes nor starting and ending a process, which the simulator's
// time holds. Both are read on the same monotonic clock, with nothing of a
// shell's own between the start and the end.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

namespace {

constexpr std::size_t kWriteBytes = 1024 * 1024;

double seconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

int fail(const char* what, const char* name)
{
    std::fprintf(stderr, "write_floor: %s %s: %s\n", what, name, std::strerror(errno));
    return 1;
}

// The file's bytes, in storage that is not cleared first: what the floor's
// user-space instructions count is then little more than starting the program.
bool readAll(const char* name, std::unique_ptr<char[]>& bytes, std::size_t& size)
{
    const int fd = open(name, O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || fstat(fd, &status) != 0)
        return false;
    size = static_cast<std::size_t>(status.st_size);
    bytes = std::make_unique_for_overwrite<char[]>(size);
    for (std::size_t at = 0; at < size;) {
        const ssize_t n = read(fd, bytes.get() + at, size - at);
        if (n <= 0) {
            close(fd);
            return false;
        }
        at += static_cast<std::size_t>(n);
    }
    return close(fd) == 0;
}

int writeFloor(const char* source, const char* destination)
{
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    if (!readAll(source, bytes, size))
        return fail("cannot read", source);
    const double start = seconds();
    const int fd = open(destination, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail("cannot create", destination);
    for (std::size_t at = 0; at < size;) {
        const ssize_t n = write(fd, bytes.get() + at, std::min(kWriteBytes, size - at));
        if (n < 0)
            return fail("cannot write", destination);
        at += static_cast<std::size_t>(n);
    }
    if (close(fd) != 0)
        return fail("cannot close", destination);
    std::printf("%.6f\n", seconds() - start);
    return 0;
}

int timeProgram(char** argv)
{
    const double start = seconds();
    const pid_t child = fork();
    if (child < 0)
        return fail("cannot start", argv[0]);
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        execvp(argv[0], argv);
        fail("cannot run", argv[0]);
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return fail("cannot wait for", argv[0]);
    const double end = seconds();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "write_floor: %s failed\n", argv[0]);
        return 1;
    }
    std::printf("%.6f\n", end - start);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "write" && argc == 4)
        return writeFloor(argv[2], argv[3]);
    if (mode == "time" && argc > 2)
        return timeProgram(argv + 2);
    std::fprintf(stderr, "usage: write_floor write SOURCE DEST | write_floor time PROGRAM [ARGS...]\n");
    return 2;
}
