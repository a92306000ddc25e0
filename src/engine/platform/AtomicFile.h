// Durable whole-file writes: the new contents go to a temporary file in the
// same folder, which is synced, renamed over the target, and the folder is
// synced too. A reader therefore sees either the old file or the new one,
// never a mixture, even if the process or the machine stops half-way.
//
// The temporary file is "<target>.tmp". A stale one left by a stopped process
// is simply overwritten by the next write; readers never look at it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct WriteResult {
    bool ok = false;
    std::string error;  // what failed and why (empty when ok)
    explicit operator bool() const { return ok; }
};

/// Writes `contents` to `path` atomically (the folder must exist). Files are created
/// readable and writable by the user only.
WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

/// The temporary file a write of `path` goes through.
std::filesystem::path AtomicTempPath(const std::filesystem::path& path);

/// The steps of an atomic write, in order.
enum class AtomicWriteStep { CreateTemp, WriteTemp, SyncTemp, Rename, SyncFolder };

/// Test seam: while it lives, atomic writes fail at `step` as if the system call had
/// failed there. With `crash`, the write stops as a killed process would, leaving
/// its temporary file behind; otherwise it cleans up as it does on a real failure.
class ScopedAtomicWriteFault {
  public:
    explicit ScopedAtomicWriteFault(AtomicWriteStep step, bool crash = false);
    ~ScopedAtomicWriteFault();
    ScopedAtomicWriteFault(const ScopedAtomicWriteFault&) = delete;
    ScopedAtomicWriteFault& operator=(const ScopedAtomicWriteFault&) = delete;
};

}  // namespace engine
