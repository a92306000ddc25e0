/*
 * Reads a regular file into memory and reports the outcome as a status with a size or an error
 * text. ReadFileLimited opens the file, checks type and size on the open descriptor, then reads to
 * the end. A failed open can be staged through a shared slot, which ScopedReadFault fills and
 * clears. ReadFailureText puts a result into words and needs the same limit the read was given.
 */
#include "engine/platform/ReadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace engine {

namespace {

std::string Errno(int e) {
    return std::strerror(e);
}

// Owns the descriptor, so that each early return below closes it; a negative one, from a failed
// open, is left alone.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

struct ReadFault {
    std::filesystem::path path;
    int error;
};
std::optional<ReadFault> g_readFault;  // main thread only, like every file access

ReadStatus StatusOfOpenError(int e) {
    switch (e) {
        case ENOENT:
            return ReadStatus::Missing;
        case EACCES:
        case EPERM:
            return ReadStatus::Denied;
        default:
            return ReadStatus::Failed;
    }
}

}  // namespace

// There is one slot: a second fault replaces the first, and the end of either clears it.
ScopedReadFault::ScopedReadFault(std::filesystem::path path, int error) {
    g_readFault = ReadFault{std::move(path), error};
}
ScopedReadFault::~ScopedReadFault() {
    g_readFault.reset();
}

std::string ReadFailureText(const ReadResult& result, std::size_t maxBytes) {
    switch (result.status) {
        case ReadStatus::Ok:
            return {};
        case ReadStatus::Missing:
            return "no such file";
        case ReadStatus::TooLarge:
            return std::to_string(result.size) + " bytes is over the " + std::to_string(maxBytes) +
                   "-byte limit";
        case ReadStatus::Failed:
        case ReadStatus::NotRegular:
        case ReadStatus::Denied:
            break;
    }
    return result.error;
}

ReadResult ReadFileLimited(const std::filesystem::path& path, std::size_t maxBytes) {
    ReadResult r;
    // Opening a FIFO for reading waits for a writer; without blocking it returns at
    // once, and the type check below refuses it before anything is read.
    const bool injected = g_readFault && g_readFault->path == path;
    // The staged error goes through errno, so that real and staged failures share the handling
    // below.
    if (injected) errno = g_readFault->error;
    Fd fd(injected ? -1 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        r.status = StatusOfOpenError(errno);
        r.error = Errno(errno);
        return r;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        r.status = ReadStatus::Failed;
        r.error = Errno(errno);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.status = ReadStatus::NotRegular;
        r.error = S_ISDIR(st.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
        return r;
    }
    const int flags = ::fcntl(fd.get(), F_GETFL);
    // Only the open had to be non-blocking; the reads below use normal blocking mode.
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        r.status = ReadStatus::Failed;
        r.error = Errno(errno);
        return r;
    }
    r.size = static_cast<std::uintmax_t>(st.st_size);
    // No error text is set here; ReadFailureText builds it from the size.
    if (r.size > maxBytes) {
        r.status = ReadStatus::TooLarge;
        return r;
    }
    // Read to the end rather than trusting the size: the file may change meanwhile.
    const std::size_t cap = maxBytes == static_cast<std::size_t>(-1) ? maxBytes : maxBytes + 1;
    // One byte more than the file's size, so that an unchanged file ends without growing the
    // buffer: 100 bytes under a limit of 1000 get 101, and the read into the spare byte returns 0.
    // The cap is one over the limit, so a file that grew past it is noticed.
    r.bytes.resize(std::min(cap, static_cast<std::size_t>(r.size) + 1));
    std::size_t done = 0;
    for (;;) {
        if (done == r.bytes.size()) {
            if (r.bytes.size() >= cap) break;
            r.bytes.resize(std::min(cap, r.bytes.size() + 65536));
        }
        const ssize_t n = ::read(fd.get(), r.bytes.data() + done, r.bytes.size() - done);
        if (n < 0) {
            // A signal arrived before any data did; nothing is lost by reading again.
            if (errno == EINTR) continue;
            r.status = ReadStatus::Failed;
            r.error = Errno(errno);
            r.bytes.clear();
            return r;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done > maxBytes) {
        r.status = ReadStatus::TooLarge;
        r.size = done;
        r.bytes.clear();
        return r;
    }
    r.bytes.resize(done);
    r.size = done;
    return r;
}

}  // namespace engine
