/*
 * Writes a file by filling a sibling, flushing it and renaming it into place, and reads files up
 * to a size limit. Each step of the main write first asks Allow, which consults the one fault plan
 * held in shared state here, so an injected failure takes the same path as a failed system call.
 * Causes travel in errno until Errno turns them into text, so errno has to be read before a
 * cleanup call can change it. The backup goes through its own staging name and rename, and falls
 * back on ReadFileLimited when linking fails.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "engine/io/WriteFaults.h"

namespace engine::io {

namespace faults {
namespace {
// Points at g_storage while a scope lives and is null otherwise; null means that writes run
// without injected faults.
const WriteFaults* g_faults = nullptr;
WriteFaults g_storage;
}  // namespace

// The plan is moved into g_storage before the pointer is set, so the writer sees only a complete
// plan.
ScopedWriteFaults::ScopedWriteFaults(WriteFaults faults) {
    g_storage = std::move(faults);
    g_faults = &g_storage;
}
ScopedWriteFaults::~ScopedWriteFaults() {
    g_faults = nullptr;
    g_storage = {};
}
const WriteFaults* ActiveWriteFaults() {
    return g_faults;
}
}  // namespace faults

namespace {

using faults::FaultAction;
using faults::WriteStep;

std::string Errno(int e) {
    return std::strerror(e);
}

/// Asks the fault plan about a step: true to go on, false to fail it; throws to crash.
bool Allow(WriteStep step, std::size_t bytesWritten = 0) {
    const faults::WriteFaults* f = faults::ActiveWriteFaults();
    // A plan without a callback lets every step proceed, but its byte limits still apply in
    // WriteAll.
    if (!f || !f->beforeStep) return true;
    switch (f->beforeStep(step)) {
        case FaultAction::Proceed:
            return true;
        case FaultAction::Fail:
            // Callers build their message from errno, so an injected failure needs a value there,
            // just as a real one has.
            errno = EIO;
            return false;
        case FaultAction::Crash:
            throw faults::SimulatedCrash{step, bytesWritten};
    }
    return true;
}

// Owns one descriptor, with a negative value meaning none. Copying is deleted because two owners
// would close the same number twice.
class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    /// Closes now and reports close's own error (where delayed write errors surface).
    int Close() {
        int r = ::close(fd_);
        // Forgetting the number, even after a failed close, keeps the destructor from closing it
        // again, when it might already belong to another file.
        fd_ = -1;
        return r;
    }

  private:
    int fd_;
};

/// Writes all of `bytes`, going on after short writes and interrupted calls.
bool WriteAll(int fd, std::string_view bytes) {
    const faults::WriteFaults* f = faults::ActiveWriteFaults();
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t chunk = bytes.size() - done;
        if (f) {
            if (f->maxWriteChunk > 0) chunk = std::min(chunk, f->maxWriteChunk);
            // With 10 bytes, maxWriteChunk 3 and crashAfterBytes 4, the first write takes 3 bytes,
            // the second is cut to 1, and the next pass throws with done at 4.
            if (f->crashAfterBytes < bytes.size()) {
                if (done >= f->crashAfterBytes)
                    throw faults::SimulatedCrash{WriteStep::WriteTemp, done};
                chunk = std::min(chunk, f->crashAfterBytes - done);
            }
        }
        const ssize_t n = ::write(fd, bytes.data() + done, chunk);
        if (n < 0) {
            // An interrupted call wrote nothing, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // When the crash point equals the full length, the loop ends before its own check can fire, so
    // the crash is raised here.
    if (f && f->crashAfterBytes == bytes.size() && !bytes.empty())
        throw faults::SimulatedCrash{WriteStep::WriteTemp, done};
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    // A bare name such as "save.json" has an empty parent path, which stands for the current
    // directory.
    Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return false;
    return ::fsync(dir.get()) == 0;
}

/// Writes `bytes` to `target` and flushes it (used for the backup copy fallback).
bool WriteAndSync(const std::filesystem::path& target, std::string_view bytes) {
    Fd fd(::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) return false;
    if (!WriteAll(fd.get(), bytes)) return false;
    if (::fsync(fd.get()) != 0) return false;
    return fd.Close() == 0;
}

/// Makes `backup` hold what `path` holds now. Returns "" or the reason it failed.
std::string MakeBackup(const std::filesystem::path& path, const std::filesystem::path& backup) {
    // The copy is built under a staging name, so an earlier backup stays whole until the rename. A
    // leftover staging file is unlinked first because link fails when its target name exists.
    std::filesystem::path staging = backup;
    staging += ".tmp";
    ::unlink(staging.c_str());
    // The link gives the current content a second name without copying it. That content survives
    // the later replacement because the rename puts a different file at `path` and never writes
    // into the old one.
    if (::link(path.c_str(), staging.c_str()) != 0) {
        // Some file systems have no hard links: copy instead.
        ReadResult current = ReadFileLimited(path, static_cast<std::size_t>(-1));
        if (current.status != ReadStatus::Ok)
            return "cannot read the current file: " + current.error;
        if (!WriteAndSync(staging, current.bytes)) {
            std::string why = Errno(errno);
            ::unlink(staging.c_str());
            return "cannot copy the current file: " + why;
        }
    }
    if (::rename(staging.c_str(), backup.c_str()) != 0) {
        std::string why = Errno(errno);
        ::unlink(staging.c_str());
        return "cannot rename the backup into place: " + why;
    }
    return {};
}

}  // namespace

std::filesystem::path BackupPathFor(const std::filesystem::path& path,
                                    const AtomicWriteOptions& options) {
    std::filesystem::path backup = path;
    // Appends to the whole name, so "save.json" becomes "save.json.bak" and the extension is kept.
    backup += options.backupSuffix;
    return backup;
}

WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                const AtomicWriteOptions& options) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    const std::filesystem::path folder = path.parent_path();
    WriteResult result;
    // Formats errno before unlink can overwrite it. A SimulatedCrash bypasses this lambda, which
    // is why the temporary file then stays behind.
    auto fail = [&](std::string_view what) {
        result.ok = false;
        result.error = fmt::format("cannot write {}: {}: {}", path.string(), what, Errno(errno));
        ::unlink(temp.c_str());
        return result;
    };

    if (!Allow(WriteStep::OpenTemp)) return fail("creating the temporary file");
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) return fail("creating the temporary file");
    if (!Allow(WriteStep::WriteTemp) || !WriteAll(fd.get(), bytes))
        return fail("writing the temporary file");
    // The flush has to come before the rename; otherwise a power cut could leave the new name
    // pointing at content that never reached the disk.
    if (!Allow(WriteStep::SyncTemp, bytes.size()) || ::fsync(fd.get()) != 0)
        return fail("flushing the temporary file");
    if (!Allow(WriteStep::CloseTemp, bytes.size()) || fd.Close() != 0)
        return fail("closing the temporary file");

    // The backup waits until the temporary file is complete, so a failed write leaves the previous
    // backup alone. On a first write there is no file to keep and the step is skipped. A backup
    // failure is only recorded and does not stop the write.
    if (options.keepBackup) {
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            if (!Allow(WriteStep::Backup, bytes.size()))
                result.backupError = "injected failure";
            else
                result.backupError = MakeBackup(path, BackupPathFor(path, options));
        }
    }

    if (!Allow(WriteStep::ReplaceTarget, bytes.size()) || ::rename(temp.c_str(), path.c_str()) != 0)
        return fail("renaming the temporary file over it");
    // From here on `path` holds the new content, so a failure no longer goes through fail and ok
    // stays true.
    if (!Allow(WriteStep::SyncFolder, bytes.size()) || !SyncFolder(folder)) {
        // The new content is in place; only its durability across a power cut is in doubt.
        result.backupError += result.backupError.empty() ? "" : "; ";
        result.backupError += "folder not flushed: " + Errno(errno);
    }
    return result;
}

ReadResult ReadFileLimited(const std::filesystem::path& path, std::size_t maxBytes) {
    ReadResult r;
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        r.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        r.error = Errno(errno);
        return r;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        r.status = ReadStatus::Failed;
        r.error = Errno(errno);
        return r;
    }
    // Opening a directory for reading succeeds, so other kinds of file have to be turned away
    // here.
    if (!S_ISREG(st.st_mode)) {
        r.status = ReadStatus::Failed;
        r.error = "not a regular file";
        return r;
    }
    r.size = static_cast<std::uintmax_t>(st.st_size);
    if (r.size > maxBytes) {
        r.status = ReadStatus::TooLarge;
        return r;
    }
    // Read to the end rather than trusting the size: the file may change meanwhile.
    const std::size_t cap = maxBytes == static_cast<std::size_t>(-1) ? maxBytes : maxBytes + 1;
    // The spare byte lets a file of the expected size reach end of file without growing the
    // buffer: for 100 bytes the buffer is 101, one read fills 100 and the next returns 0.
    r.bytes.resize(std::min(cap, static_cast<std::size_t>(r.size) + 1));
    std::size_t done = 0;
    for (;;) {
        if (done == r.bytes.size()) {
            // The cap is one byte past the limit, enough to prove that the file is too large
            // without reading the rest.
            if (r.bytes.size() >= cap) break;
            r.bytes.resize(std::min(cap, r.bytes.size() + 65536));
        }
        const ssize_t n = ::read(fd.get(), r.bytes.data() + done, r.bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.status = ReadStatus::Failed;
            r.error = Errno(errno);
            r.bytes.clear();
            return r;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    // Reached when the file holds more than fstat reported: with a limit of 100, done can be 101.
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

}  // namespace engine::io
