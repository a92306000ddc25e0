#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/platform/ReadFile.h"

namespace engine {

namespace {

struct Fault {
    AtomicWriteStep step;
    bool crash;
    std::optional<std::size_t> crashAfterBytes;
};
std::optional<Fault> g_fault;  // main thread only, like every file access

// True when the test seam asks this step to fail.
bool Injected(AtomicWriteStep step) {
    if (g_fault && g_fault->step == step) {
        errno = EIO;
        return true;
    }
    return false;
}

std::string Failure(std::string_view what, const std::filesystem::path& p) {
    return fmt::format("{} {}: {}", what, p.string(), std::strerror(errno));
}

/// Writes all of `bytes`, going on after short writes and interrupted calls.
bool WriteAll(int fd, const char* data, std::size_t left) {
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

/// Makes `backup` hold what `path` holds now, replacing it atomically. Returns ""
/// or why it could not.
std::string MakeBackup(const std::filesystem::path& path, const std::filesystem::path& backup) {
    const std::filesystem::path staging = AtomicTempPath(backup);
    ::unlink(staging.c_str());
    if (::link(path.c_str(), staging.c_str()) != 0) {
        // Some file systems have no hard links: copy instead.
        const ReadResult current = ReadFileLimited(path, static_cast<std::size_t>(-1));
        if (current.status != ReadStatus::Ok)
            return "cannot read it to back it up: " + current.error;
        const int fd = ::open(staging.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        bool ok =
            fd >= 0 && WriteAll(fd, current.bytes.data(), current.bytes.size()) && ::fsync(fd) == 0;
        if (fd >= 0) ok = ::close(fd) == 0 && ok;
        if (!ok) {
            std::string why = Failure("cannot copy it to", staging);
            ::unlink(staging.c_str());
            return why;
        }
    }
    if (::rename(staging.c_str(), backup.c_str()) != 0) {
        std::string why = Failure("cannot put the backup in place at", backup);
        ::unlink(staging.c_str());
        return why;
    }
    return {};
}

}  // namespace

ScopedAtomicWriteFault::ScopedAtomicWriteFault(AtomicWriteStep step, bool crash,
                                               std::optional<std::size_t> crashAfterBytes) {
    g_fault = Fault{step, crash, crashAfterBytes};
}
ScopedAtomicWriteFault::~ScopedAtomicWriteFault() {
    g_fault.reset();
}

std::filesystem::path AtomicTempPath(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

std::filesystem::path AtomicBackupPath(const std::filesystem::path& path,
                                       const AtomicWriteOptions& options) {
    std::filesystem::path backup = path;
    backup += options.backupSuffix;
    return backup;
}

WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                                const AtomicWriteOptions& options) {
    const std::filesystem::path temp = AtomicTempPath(path);
    const bool crash = g_fault && g_fault->crash;
    int fd = -1;
    // Undoes a failed write: the target is untouched, the temporary file goes.
    auto fail = [&](std::string error) {
        if (fd >= 0) ::close(fd);
        if (!crash) ::unlink(temp.c_str());
        return WriteResult{false, std::move(error), {}};
    };

    if (Injected(AtomicWriteStep::CreateTemp) ||
        (fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)) < 0)
        return fail(Failure("cannot create", temp));

    if (Injected(AtomicWriteStep::WriteTemp)) {
        if (crash) {  // a killed process leaves a partial file
            const std::size_t part =
                std::min(contents.size(), g_fault->crashAfterBytes.value_or(contents.size() / 2));
            WriteAll(fd, contents.data(), part);
            errno = EIO;
        }
        return fail(Failure("cannot write", temp));
    }
    if (!WriteAll(fd, contents.data(), contents.size())) return fail(Failure("cannot write", temp));
    if (Injected(AtomicWriteStep::SyncTemp) || ::fsync(fd) != 0)
        return fail(Failure("cannot sync", temp));
    if (::close(fd) != 0) {
        fd = -1;
        return fail(Failure("cannot close", temp));
    }
    fd = -1;

    std::string backupError;
    struct stat st {};
    if (options.keepBackup && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        if (!Injected(AtomicWriteStep::Backup))
            backupError = MakeBackup(path, AtomicBackupPath(path, options));
        else if (crash)
            return fail(Failure("cannot back up", path));
        else
            backupError = Failure("cannot back up", path);
    }

    if (Injected(AtomicWriteStep::Rename) || ::rename(temp.c_str(), path.c_str()) != 0)
        return fail(Failure("cannot replace " + path.string() + " with", temp));

    // The rename is only durable once the folder entry is on disk.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int dir = Injected(AtomicWriteStep::SyncFolder)
                        ? -1
                        : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return {false, Failure("cannot sync folder", folder), backupError};
    const bool synced = ::fsync(dir) == 0;
    const std::string error = synced ? std::string() : Failure("cannot sync folder", folder);
    ::close(dir);
    return {synced, error, backupError};
}

}  // namespace engine
