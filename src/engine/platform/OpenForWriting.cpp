/*
 * Opens the path without blocking, then checks the kind of file on the open descriptor rather than
 * on the path, so that the file checked is the file written. Blocking is switched back on before
 * the descriptor becomes a stdio stream; each failure fills the error and returns null.
 */
#include "engine/platform/OpenForWriting.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::FILE* OpenForWriting(const std::filesystem::path& path, WriteOpen how, std::string& error) {
    const bool append = how == WriteOpen::Append;
    const int mode =
        O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    // O_NONBLOCK makes a FIFO without a reader fail with ENXIO here; the umask narrows 0666.
    const int fd = ::open(path.c_str(), mode, 0666);
    if (fd < 0) {
        error = errno == ENXIO ? "it is a FIFO no process is reading" : std::strerror(errno);
        return nullptr;
    }
    struct stat st {};
    const char* refused = nullptr;
    if (::fstat(fd, &st) != 0)
        refused = std::strerror(errno);
    else if (append && !S_ISREG(st.st_mode))
        refused =
            S_ISFIFO(st.st_mode) ? "it is a FIFO, not a regular file" : "it is not a regular file";
    else if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode))
        refused = "it is neither a file, a FIFO nor a device";
    if (refused) {
        error = refused;
        ::close(fd);
        return nullptr;
    }
    // Opened without waiting; from now on writes wait as they normally do.
    const int flags = ::fcntl(fd, F_GETFL);
    // On success the stream owns the descriptor, so fclose closes both.
    std::FILE* file = flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0
                          ? ::fdopen(fd, append ? "a" : "w")
                          : nullptr;
    if (!file) {
        error = std::strerror(errno);
        ::close(fd);
    }
    return file;
}

}  // namespace engine
