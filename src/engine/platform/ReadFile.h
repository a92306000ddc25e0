// Whole-file reads with a size limit checked before anything is read, for
// files from outside (saves, settings, scripts): an oversized file costs
// nothing. Only regular files are read: a FIFO, device or folder in a file's
// place is refused without waiting on it, and a file this process may not
// open is told apart from one that is missing or damaged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

enum class ReadStatus {
    Ok,
    Missing,
    TooLarge,
    Failed,      // an error while reading (I/O error)
    NotRegular,  // a FIFO, device, socket or folder: not opened for reading
    Denied,      // no permission to open it
};

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    std::string bytes;        // the whole file when Ok
    std::uintmax_t size = 0;  // the file's size when Ok or TooLarge
    std::string error;        // why, when Failed, NotRegular or Denied
};

/// Reads the whole file unless it is larger than `maxBytes`.
ReadResult ReadFileLimited(const std::filesystem::path& path, std::size_t maxBytes);

/// Why a read that was not Ok failed, in words for a message ("no such file",
/// "2000000 bytes is over the 1048576-byte limit", the system's error).
std::string ReadFailureText(const ReadResult& result, std::size_t maxBytes);

/// Test seam: while it lives, reads of `path` fail to open with `error` (an errno
/// value such as EACCES), as they would for a file without read permission;
/// permission bits alone do not stop a process running as root.
class ScopedReadFault {
  public:
    ScopedReadFault(std::filesystem::path path, int error);
    ~ScopedReadFault();
    ScopedReadFault(const ScopedReadFault&) = delete;
    ScopedReadFault& operator=(const ScopedReadFault&) = delete;
};

}  // namespace engine
