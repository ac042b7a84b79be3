#include "trace/trace_file.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>

#include "options/utf16_text.h"
#else
#include <unistd.h>
#endif
// WebAssembly (WASI) has no signals.
#if !defined(_WIN32) && !defined(__wasi__)
#include <csignal>
#define ORVENNA_SIGNALS 1
#endif

#include "options/lost_output.h"
#include "options/shown_input.h"

namespace orvenna {

namespace {

constexpr int kStandardOutputFd = 1;

// A reader that went away, or a file at the size the process may write, is
// a write that fails and is reported, not a signal that ends the program.
void keepWritesFromSignalling()
{
#ifdef ORVENNA_SIGNALS
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

std::string refused(const std::string& name, int error)
{
    // Opening a FIFO without blocking fails with ENXIO when no program reads it.
    const std::string reason =
        error == ENXIO ? "no program reads from it" : std::generic_category().message(error);
    return "cannot write trace file '" + shownName(name) + "': " + reason;
}

#ifdef _WIN32
int openForWriting(const std::string& name)
{
    const std::u16string wide = options::utf16FromUtf8(name);
    return _wopen(reinterpret_cast<const wchar_t*>(wide.c_str()), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY,
                  _S_IREAD | _S_IWRITE);
}

long writeSome(int fd, const char* data, std::size_t size)
{
    constexpr std::size_t kMostAtOnce = 1 << 30;
    return _write(fd, data, static_cast<unsigned>(size < kMostAtOnce ? size : kMostAtOnce));
}
#else
// Without O_NONBLOCK, opening a FIFO waits for a reader, for good if none comes.
// With a reader there, the flag goes again, so that writes wait as usual.
int openForWriting(const std::string& name)
{
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd >= 0 && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

long writeSome(int fd, const char* data, std::size_t size)
{
    long written = 0;
    do
        written = ::write(fd, data, size);
    while (written < 0 && errno == EINTR);
    return written;
}
#endif

int closeFile(int fd)
{
#ifdef _WIN32
    return _close(fd);
#else
    return ::close(fd);
#endif
}

}  // namespace

TraceFile::TraceFile(const std::string& name) : fd_(openForWriting(name)), owned_(true), name_(shownName(name))
{
    if (fd_ < 0) {
        refusal_ = refused(name, errno);
        owned_ = false;
    }
    keepWritesFromSignalling();
}

TraceFile::TraceFile(StandardOutput) : fd_(kStandardOutputFd), owned_(false), name_(options::kStandardOutput)
{
#ifdef _WIN32
    _setmode(fd_, _O_BINARY);
#endif
    keepWritesFromSignalling();
}

TraceFile::~TraceFile()
{
    if (owned_)
        closeFile(fd_);
}

std::string TraceFile::failure() const
{
    return options::lostOutputMessage(name_, error_);
}

std::streamsize TraceFile::xsputn(const char* data, std::streamsize size)
{
    std::streamsize done = 0;
    if (fd_ < 0 && error_ == 0)
        error_ = EBADF;
    while (error_ == 0 && done < size) {
        const long written = writeSome(fd_, data + done, static_cast<std::size_t>(size - done));
        if (written > 0)
            done += written;
        else
            error_ = written < 0 && errno != 0 ? errno : EIO;
    }
    if (error_ != 0) {
        // Nothing more goes to a file that lost a write: it is closed at once.
        if (owned_)
            closeFile(fd_);
        owned_ = false;
        errno = error_;
    }
    return done;
}

TraceFile::int_type TraceFile::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

}  // namespace orvenna
