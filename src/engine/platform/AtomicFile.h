// Durable whole-file writes: the new contents go to a temporary file in the
// same folder, which is synced, renamed over the target, and the folder is
// synced too. A reader therefore sees either the old file or the new one,
// never a mixture, even if the process or the machine stops half-way.
//
// The temporary file is "<target>.tmp-XXXXXXXX" with an unpredictable suffix,
// created exclusively (O_CREAT|O_EXCL|O_NOFOLLOW, mode 0600): nothing planted
// at a guessable name is followed or overwritten. Temporary files left by a
// stopped process are removed by the next successful write; readers never
// look at them.
// What the target is decides how it is written:
//  - missing or a regular file: the atomic replacement above;
//  - a symbolic link to a regular file: the file it names is replaced the same
//    way (its temporary file and backup sit beside that file), so the link
//    stays a link; a link to nothing is refused;
//  - /dev/stdout, /dev/stderr, /dev/fd/N: written to that open descriptor,
//    after what it holds already, whatever it is (terminal, pipe or file);
//  - a device or FIFO (/dev/null, a named pipe): written in place, as a shell
//    redirection would, never replaced; a FIFO nobody reads is refused
//    instead of waited on;
//  - a folder, socket or block device: refused.
// With keepBackup, the contents being replaced are kept as "<target>.bak"
// (a hard link, or a synced copy where links are not supported; mode 0600
// like the file), itself put in place by an atomic rename before the target is
// replaced; the backup is best effort: when it cannot be made the write still
// goes ahead and says so.
// One writer per file at a time (the save writer's thread writes the save; the
// test seam below is for writes on the thread that sets it).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct WriteResult {
    bool ok = false;
    std::string error;        // what failed and why (empty when ok)
    std::string backupError;  // the new contents are in place but no backup was made
    explicit operator bool() const { return ok; }
};

struct AtomicWriteOptions {
    /// Keep the contents being replaced as the target's name + backupSuffix.
    bool keepBackup = false;
    std::string backupSuffix = ".bak";

    /// Options that keep the replaced contents as the target's name + `suffix`.
    static AtomicWriteOptions WithBackup(std::string suffix = ".bak") {
        return {true, std::move(suffix)};
    }
};

/// Writes `contents` to `path` atomically (the folder must exist). Files are created
/// readable and writable by the user only.
WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                                const AtomicWriteOptions& options = {});

/// Temporary files of writes of `path` found in its folder (left behind by a
/// write that was stopped; empty after a successful write). The backup's own
/// temporary files are AtomicTempFiles(AtomicBackupPath(path)).
std::vector<std::filesystem::path> AtomicTempFiles(const std::filesystem::path& path);
/// Where a write with keepBackup keeps the previous contents of `path`.
std::filesystem::path AtomicBackupPath(const std::filesystem::path& path,
                                       const AtomicWriteOptions& options = {});

/// The steps of an atomic write, in order (Backup only with keepBackup and an
/// existing target).
enum class AtomicWriteStep { CreateTemp, WriteTemp, SyncTemp, Backup, Rename, SyncFolder };
inline constexpr int ATOMIC_WRITE_STEPS = 6;

/// Test seam: while it lives, atomic writes fail at `step` as if the system call had
/// failed there. With `crash`, the write stops as a killed process would, leaving
/// its temporary file behind; otherwise it cleans up as it does on a real failure.
/// A crash while writing leaves `crashAfterBytes` bytes in the temporary file
/// (half the contents when not given). A failed backup step only loses the backup.
/// The failed call reports `errorNumber` (EIO when not given; ENOSPC for a full disk).
class ScopedAtomicWriteFault {
  public:
    explicit ScopedAtomicWriteFault(AtomicWriteStep step, bool crash = false,
                                    std::optional<std::size_t> crashAfterBytes = {},
                                    int errorNumber = 0);
    ~ScopedAtomicWriteFault();
    ScopedAtomicWriteFault(const ScopedAtomicWriteFault&) = delete;
    ScopedAtomicWriteFault& operator=(const ScopedAtomicWriteFault&) = delete;
};

}  // namespace engine
