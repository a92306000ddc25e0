// Whole-file writes that survive a crash or a power cut, and size-limited reads.
//
// WriteFileAtomically never leaves `path` half-written: the bytes go to a
// temporary file in the same folder ("<name>.tmp"), which is flushed to disk
// (fsync), then renamed over `path`, and the folder itself is flushed so the
// rename is durable. At every moment `path` holds either its old content or
// the new one. With keepBackup, the content being replaced is kept as
// "<name><backupSuffix>" (hard link, or a flushed copy where links are not
// supported) before the rename; the backup is replaced the same atomic way.
//
// Errors are returned, never thrown; the temporary file is removed on error.
// A leftover temporary file from a crash is simply overwritten next time.
// Not thread-safe for the same path: callers write one file from one thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::io {

struct AtomicWriteOptions {
    /// Keep the content being replaced as path + backupSuffix.
    bool keepBackup = false;
    std::string backupSuffix = ".bak";
};

struct WriteResult {
    bool ok = true;
    /// Why the write failed ("" when ok).
    std::string error;
    /// Set when the new content was written but the backup could not be made.
    std::string backupError;
    explicit operator bool() const { return ok; }
};

WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                const AtomicWriteOptions& options = {});

/// Where WriteFileAtomically keeps the backup of `path`.
std::filesystem::path BackupPathFor(const std::filesystem::path& path,
                                    const AtomicWriteOptions& options = {});

enum class ReadStatus { Ok, Missing, TooLarge, Failed };

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    std::string bytes;        // the whole file when Ok
    std::uintmax_t size = 0;  // the file's size when Ok or TooLarge
    std::string error;        // why, when Failed
};

/// Reads the whole file unless it is larger than `maxBytes` (checked before reading).
ReadResult ReadFileLimited(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace engine::io
