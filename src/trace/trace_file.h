#pragma once

#include <streambuf>
#include <string>

namespace orvenna {

// Where a trace goes, as a stream buffer that keeps nothing back: each write
// goes to the system at once, whole, so that a line written is a line out.
// A closed pipe is a failed write (EPIPE), never a signal that ends the program;
// so is a write beyond the process's file size limit (EFBIG).
// After the first failed write the file is closed and nothing more is written; errno keeps that
// write's error for each later one, so a stream over it reports the same.
class TraceFile final : public std::streambuf {
public:
    struct StandardOutput {};

    // Opens the file named as the user gave it (see options/program_arguments.h),
    // made empty. A FIFO that no program reads is refused at once rather than
    // waited on; so is anything else that cannot be opened for writing: see
    // refusal(). The programs end with status 2 for it, as for any other
    // argument they cannot use.
    explicit TraceFile(const std::string& name);
    // Standard output, in binary on Windows so that "\n" stays one byte.
    explicit TraceFile(StandardOutput);
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;
    ~TraceFile() override;

    // "cannot write trace file 'NAME': reason" if the file could not be opened; else empty.
    const std::string& refusal() const { return refusal_; }
    // The name for messages, its controls escaped.
    const std::string& name() const { return name_; }
    bool failed() const { return error_ != 0; }
    // "cannot write NAME: reason" for the write that failed.
    std::string failure() const;

protected:
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int_type overflow(int_type c) override;

private:
    int fd_;
    bool owned_;
    std::string name_;
    std::string refusal_;
    int error_ = 0;
};

}  // namespace orvenna
