// What a durable write does with what it finds at the target and beside it:
// links planted at temporary names are never followed, a linked file is
// replaced through its link, devices and FIFOs are written into (never
// replaced), and a FIFO nobody reads is refused at once instead of waited on.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/AtomicFile.h"
#include "support/TempFolder.h"
#include "support/Watchdog.h"

namespace {

namespace fs = std::filesystem;
using engine::AtomicBackupPath, engine::AtomicTempFiles, engine::AtomicWriteOptions;
using engine::WriteFileAtomically, engine::WriteResult;
using testsupport::ReadFile, testsupport::TempFolder, testsupport::WriteFile;

// Uses lstat, so a link is reported as a link and not as the file it points to. The result holds
// the file type as well as the permission bits.
mode_t ModeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st.st_mode;
}

TEST(AtomicFileTarget, LinksPlantedAtTemporaryNamesAreNeverFollowed) {
    TempFolder dir;
    const auto victim = dir / "victim.txt";
    WriteFile(victim, "precious");
    const auto file = dir / "out.json";
    for (const char* planted : {".tmp", ".part", ".tmp-", ".bak.tmp"}) {
        fs::path link = file;
        // Appends to the name without a separator, giving "out.json.tmp" and the like beside the
        // target.
        link += planted;
        fs::create_symlink(victim, link);
    }
    ASSERT_TRUE(WriteFileAtomically(file, "first", AtomicWriteOptions::WithBackup()));
    // The second write has a file to back up, so the names used for making the backup are tried as
    // well.
    ASSERT_TRUE(WriteFileAtomically(file, "second", AtomicWriteOptions::WithBackup()));
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_EQ(ReadFile(file), "second");
    EXPECT_EQ(ReadFile(AtomicBackupPath(file)), "first");
    // If a planted link had been renamed into place, the target would now be a link and not a
    // regular file.
    EXPECT_TRUE(S_ISREG(ModeOf(file)));
    EXPECT_TRUE(AtomicTempFiles(file).empty());
}

TEST(AtomicFileTarget, ALinkedFileIsReplacedThroughItsLinkWithAPrivateBackup) {
    TempFolder dir;
    fs::create_directory(dir / "real");
    const auto real = dir / "real" / "save.txt";
    WriteFile(real, "old");
    ::chmod(real.c_str(), 0644);  // written by something else, readable by all
    const auto link = dir / "save.txt";
    fs::create_symlink(real, link);

    const WriteResult r = WriteFileAtomically(link, "new", AtomicWriteOptions::WithBackup());
    ASSERT_TRUE(r) << r.error;
    EXPECT_TRUE(S_ISLNK(ModeOf(link))) << "the link stays a link";
    EXPECT_EQ(ReadFile(real), "new");
    EXPECT_EQ(ReadFile(AtomicBackupPath(real)), "old") << "the backup sits beside the real file";
    // symlink_status does not follow links, so even a dangling link left at this name would be
    // noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(AtomicBackupPath(link))));
    // The new file does not inherit the old 0644: it and its backup can be read and written by the
    // owner alone.
    EXPECT_EQ(ModeOf(real) & 0777, 0600u);
    EXPECT_EQ(ModeOf(AtomicBackupPath(real)) & 0777, 0600u);
}

TEST(AtomicFileTarget, RefusesWhatCannotBeWrittenAndTouchesNothing) {
    // Opening a FIFO for writing can block until a reader appears; the watchdog keeps such a hang
    // from stalling the test run.
    testsupport::Watchdog watchdog;
    TempFolder dir;
    fs::create_directory(dir / "folder");
    // The link points into a folder that does not exist, so there is no place to write the real
    // file.
    fs::create_symlink(dir / "nowhere" / "x", dir / "dangling");
    const auto fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        fs::path target;
        const char* message;
    };
    const Case cases[] = {
        {dir / "folder", "is a folder"},
        {dir / "dangling", "cannot be reached"},
        {fifo, "a FIFO no process is reading"},  // refused at once: no reader to wait for
        {"/dev/full", "No space left on device"},
    };
    for (const Case& c : cases) {
        // Taken before the write and compared after it; the type bits would reveal a device or
        // FIFO turned into a regular file.
        const mode_t before = ModeOf(c.target);
        const WriteResult r =
            WriteFileAtomically(c.target, "text", AtomicWriteOptions::WithBackup());
        EXPECT_FALSE(r.ok) << c.target;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
        EXPECT_EQ(ModeOf(c.target), before) << c.target << " was replaced";
    }
    // The missing folder behind the link must not be created just to make the write work.
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.Path())) names.push_back(e.path().filename());
    // The three are the folder, the dangling link and the FIFO made above.
    EXPECT_EQ(names.size(), 3u) << "no temporary or backup file was left";
}

TEST(AtomicFileTarget, DevicesAndReadFifosAreWrittenIntoNotReplaced) {
    testsupport::Watchdog watchdog;
    TempFolder dir;
    const auto fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The reader must be open before the write, or the FIFO is refused. O_NONBLOCK lets this open
    // return although no writer exists yet.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const WriteResult r =
        WriteFileAtomically(fifo, "through the pipe\n", AtomicWriteOptions::WithBackup());
    EXPECT_TRUE(r) << r.error;
    // Zero-filled and larger than the text, so the bytes read end in a terminator for the string
    // comparison.
    char got[64] = {};
    // 16 characters and the newline. So little fits in the pipe's buffer, so the write can finish
    // before this same thread reads.
    EXPECT_EQ(::read(reader, got, sizeof got), 17);
    EXPECT_STREQ(got, "through the pipe\n");
    ::close(reader);
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));

    EXPECT_TRUE(WriteFileAtomically("/dev/null", "discarded", AtomicWriteOptions::WithBackup()));
    EXPECT_TRUE(S_ISCHR(ModeOf("/dev/null")));
    // There is no earlier content to keep for a device, so asking for a backup creates nothing
    // beside it.
    EXPECT_FALSE(fs::exists("/dev/null.bak"));
}

}  // namespace
