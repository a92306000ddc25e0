#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <random>

#include "engine/platform/DurableStorage.h"
#include "engine/platform/ReadFile.h"

namespace engine {

namespace {

struct Fault {
    AtomicWriteStep step;
    bool crash;
    std::optional<std::size_t> crashAfterBytes;
    int errorNumber;
};
std::optional<Fault> g_fault;  // the thread that set it only (tests)

// True when the test seam asks this step to fail.
bool Injected(AtomicWriteStep step) {
    if (g_fault && g_fault->step == step) {
        errno = g_fault->errorNumber ? g_fault->errorNumber : EIO;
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

constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempSuffixLength = 8;

/// `path` with ".tmp-" and an unpredictable suffix appended.
std::filesystem::path RandomTempName(const std::filesystem::path& path) {
    static constexpr char kAlphabet[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char noise[kTempSuffixLength] = {};
    if (::getentropy(noise, sizeof noise) != 0) {
        std::random_device device;
        for (unsigned char& c : noise) c = static_cast<unsigned char>(device());
    }
    std::string suffix(kTempMark);
    for (unsigned char c : noise) suffix += kAlphabet[c % (sizeof kAlphabet - 1)];
    std::filesystem::path name = path;
    name += suffix;
    return name;
}

/// Creates a new temporary file beside `path` that no other name led to: never an
/// existing file, never through a link. Sets `temp` to its name; -1 with errno set
/// when none could be made.
int CreateTempFile(const std::filesystem::path& path, std::filesystem::path& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = RandomTempName(path);
        const int fd =
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

/// Makes `backup` hold what `path` holds now, replacing it atomically. Returns ""
/// or why it could not.
std::string MakeBackup(const std::filesystem::path& path, const std::filesystem::path& backup) {
    std::filesystem::path staging;
    bool linked = false;
    for (int attempt = 0; attempt < 100 && !linked; ++attempt) {
        staging = RandomTempName(backup);
        linked = ::link(path.c_str(), staging.c_str()) == 0;
        if (!linked && errno != EEXIST) break;
    }
    if (linked) {
        // The backup holds the player's data like the file: the user's alone.
        const int fd = ::open(staging.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        const bool ok = fd >= 0 && ::fchmod(fd, 0600) == 0;
        if (fd >= 0) ::close(fd);
        if (!ok) {
            std::string why = Failure("cannot make private", staging);
            ::unlink(staging.c_str());
            return why;
        }
    } else {
        // Some file systems have no hard links: copy instead.
        const ReadResult current = ReadFileLimited(path, static_cast<std::size_t>(-1));
        if (current.status != ReadStatus::Ok)
            return "cannot read it to back it up: " + current.error;
        const int fd = CreateTempFile(backup, staging);
        if (fd < 0) return Failure("cannot create a copy beside", backup);
        bool ok = WriteAll(fd, current.bytes.data(), current.bytes.size()) && ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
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

/// Writes `contents` into a device, terminal or FIFO as it is, without replacing
/// it. A FIFO that no process reads is refused rather than waited on.
WriteResult WriteInPlace(const std::filesystem::path& path, std::string_view contents) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENXIO)
            return {
                false,
                fmt::format("cannot write {}: it is a FIFO no process is reading", path.string()),
                {}};
        return {false, Failure("cannot open", path), {}};
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && S_ISREG(st.st_mode)) {  // it changed since it was looked at: leave it be
        ::close(fd);
        return {false,
                fmt::format("cannot write {}: it changed while being opened", path.string()),
                {}};
    }
    const int flags = ::fcntl(fd, F_GETFL);
    ok = ok && flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 &&
         WriteAll(fd, contents.data(), contents.size());
    std::string error = ok ? std::string() : Failure("cannot write", path);
    if (::close(fd) != 0 && ok) error = Failure("cannot write", path);
    return {error.empty(), error, {}};
}

/// How a write of a given path is to be done, decided before anything is written.
struct Target {
    enum class Kind { Replace, InPlace, Descriptor, Refused } kind = Kind::Replace;
    std::filesystem::path path;  // the file to replace or write into
    std::string error;           // why, when refused
    int descriptor = -1;         // the open file a Descriptor target names
};

/// The descriptor named by /dev/stdout, /dev/stderr, /dev/fd/N or /proc/self/fd/N.
std::optional<int> NamedDescriptor(const std::filesystem::path& path) {
    const std::string name = path.lexically_normal().string();
    if (name == "/dev/stdout") return STDOUT_FILENO;
    if (name == "/dev/stderr") return STDERR_FILENO;
    for (std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
        int fd = 0;
        const char* end = name.data() + name.size();
        const auto [at, ec] = std::from_chars(name.data() + prefix.size(), end, fd);
        if (ec == std::errc{} && at == end) return fd;
    }
    return std::nullopt;
}

Target Classify(const std::filesystem::path& path) {
    // The process's own output (a terminal, a pipe or a file the shell opened) is
    // written where it stands, after what was written to it already.
    if (const std::optional<int> fd = NamedDescriptor(path); fd && ::fcntl(*fd, F_GETFD) != -1)
        return {Target::Kind::Descriptor, path, {}, *fd};
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno == ENOENT) return {Target::Kind::Replace, path, {}};
        return {Target::Kind::Refused, {}, Failure("cannot look at", path)};
    }
    if (S_ISLNK(link.st_mode)) {  // a link to the process's own output is that output
        std::error_code ec;
        const std::filesystem::path to = std::filesystem::read_symlink(path, ec);
        if (const std::optional<int> fd = ec ? std::nullopt : NamedDescriptor(to);
            fd && ::fcntl(*fd, F_GETFD) != -1)
            return {Target::Kind::Descriptor, path, {}, *fd};
    }
    struct stat st = link;
    if (S_ISLNK(link.st_mode) && ::stat(path.c_str(), &st) != 0)
        return {Target::Kind::Refused,
                {},
                Failure("cannot write " + path.string() +
                            ": it is a link to a file that cannot "
                            "be reached",
                        path)};
    if (S_ISREG(st.st_mode)) {
        if (!S_ISLNK(link.st_mode)) return {Target::Kind::Replace, path, {}};
        std::error_code ec;
        std::filesystem::path real = std::filesystem::canonical(path, ec);
        if (ec)
            return {Target::Kind::Refused,
                    {},
                    fmt::format("cannot follow the link {}: {}", path.string(), ec.message())};
        return {Target::Kind::Replace, std::move(real), {}};
    }
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) return {Target::Kind::InPlace, path, {}};
    const char* what = S_ISDIR(st.st_mode)    ? "a folder"
                       : S_ISSOCK(st.st_mode) ? "a socket"
                       : S_ISBLK(st.st_mode)  ? "a block device"
                                              : "not a file";
    return {
        Target::Kind::Refused, {}, fmt::format("cannot write {}: it is {}", path.string(), what)};
}

/// Removes temporary files that stopped writes of `path` left behind.
void RemoveStaleTemps(const std::filesystem::path& path) {
    for (const std::filesystem::path& stale : AtomicTempFiles(path)) ::unlink(stale.c_str());
}

WriteResult ReplaceAtomically(const std::filesystem::path& path, std::string_view contents,
                              const AtomicWriteOptions& options) {
    std::filesystem::path temp;
    const bool crash = g_fault && g_fault->crash;
    int fd = -1;
    // Undoes a failed write: the target is untouched, the temporary file goes.
    auto fail = [&](std::string error) {
        if (fd >= 0) ::close(fd);
        if (!crash && !temp.empty()) ::unlink(temp.c_str());
        return WriteResult{false, std::move(error), {}};
    };

    if (Injected(AtomicWriteStep::CreateTemp) || (fd = CreateTempFile(path, temp)) < 0) {
        const std::string why = Failure("cannot create a temporary file beside", path);
        temp.clear();  // nothing was created: nothing of anyone's is removed
        return fail(why);
    }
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
    RemoveStaleTemps(path);
    if (options.keepBackup) RemoveStaleTemps(AtomicBackupPath(path, options));
    if (synced) CommitDurableWrites();
    return {synced, error, backupError};
}

}  // namespace

ScopedAtomicWriteFault::ScopedAtomicWriteFault(AtomicWriteStep step, bool crash,
                                               std::optional<std::size_t> crashAfterBytes,
                                               int errorNumber) {
    g_fault = Fault{step, crash, crashAfterBytes, errorNumber};
}
ScopedAtomicWriteFault::~ScopedAtomicWriteFault() {
    g_fault.reset();
}

std::vector<std::filesystem::path> AtomicTempFiles(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> found;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::string prefix = path.filename().string() + std::string(kTempMark);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + kTempSuffixLength && name.starts_with(prefix))
            found.push_back(it->path());
    }
    return found;
}

std::filesystem::path AtomicBackupPath(const std::filesystem::path& path,
                                       const AtomicWriteOptions& options) {
    std::filesystem::path backup = path;
    backup += options.backupSuffix;
    return backup;
}

WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                                const AtomicWriteOptions& options) {
    const Target target = Classify(path);
    switch (target.kind) {
        case Target::Kind::Replace:
            return ReplaceAtomically(target.path, contents, options);
        case Target::Kind::InPlace:
            return WriteInPlace(target.path, contents);
        case Target::Kind::Descriptor:
            if (!WriteAll(target.descriptor, contents.data(), contents.size()))
                return {false, Failure("cannot write", target.path), {}};
            return {true, {}, {}};
        case Target::Kind::Refused:
            break;
    }
    return {false, target.error, {}};
}

}  // namespace engine
