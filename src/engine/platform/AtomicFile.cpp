#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstring>
#include <optional>

namespace engine {

namespace {

struct Fault {
    AtomicWriteStep step;
    bool crash;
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

}  // namespace

ScopedAtomicWriteFault::ScopedAtomicWriteFault(AtomicWriteStep step, bool crash) {
    g_fault = Fault{step, crash};
}
ScopedAtomicWriteFault::~ScopedAtomicWriteFault() {
    g_fault.reset();
}

std::filesystem::path AtomicTempPath(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    const std::filesystem::path temp = AtomicTempPath(path);
    const bool crash = g_fault && g_fault->crash;
    int fd = -1;
    // Undoes a failed write: the target is untouched, the temporary file goes.
    auto fail = [&](std::string error) {
        if (fd >= 0) ::close(fd);
        if (!crash) ::unlink(temp.c_str());
        return WriteResult{false, std::move(error)};
    };

    if (Injected(AtomicWriteStep::CreateTemp) ||
        (fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)) < 0)
        return fail(Failure("cannot create", temp));

    const char* data = contents.data();
    std::size_t left = contents.size();
    bool writeFailed = Injected(AtomicWriteStep::WriteTemp);
    if (writeFailed && !crash) left = 0;
    if (writeFailed && crash) left /= 2;  // a killed process leaves a partial file
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            writeFailed = true;
            break;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (writeFailed) {
        if (crash) errno = EIO;
        return fail(Failure("cannot write", temp));
    }
    if (Injected(AtomicWriteStep::SyncTemp) || ::fsync(fd) != 0)
        return fail(Failure("cannot sync", temp));
    if (::close(fd) != 0) {
        fd = -1;
        return fail(Failure("cannot close", temp));
    }
    fd = -1;
    if (Injected(AtomicWriteStep::Rename) || ::rename(temp.c_str(), path.c_str()) != 0)
        return fail(Failure("cannot replace " + path.string() + " with", temp));

    // The rename is only durable once the folder entry is on disk.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int dir = Injected(AtomicWriteStep::SyncFolder)
                        ? -1
                        : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return {false, Failure("cannot sync folder", folder)};
    const bool synced = ::fsync(dir) == 0;
    const std::string error = synced ? std::string() : Failure("cannot sync folder", folder);
    ::close(dir);
    return {synced, error};
}

}  // namespace engine
