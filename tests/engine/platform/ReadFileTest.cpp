/*
 * Checks a file read that takes a size limit and reports its outcome as a status. Missing files,
 * oversized files, things that are not regular files and refused access each have to give their
 * own status, so a caller can tell a file that cannot be read from one whose contents are bad.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include "engine/platform/ReadFile.h"
#include "support/TempFolder.h"
#include "support/Watchdog.h"

namespace {

using engine::ReadFileLimited;
using engine::ReadStatus;
using testsupport::TempFolder;
using testsupport::WriteFile;

TEST(ReadFileLimited, TellsMissingTooLargeAndFailedApart) {
    TempFolder dir;
    EXPECT_EQ(ReadFileLimited(dir / "none", 10).status, ReadStatus::Missing);
    WriteFile(dir / "ten", "0123456789");
    // The limit is inclusive: ten bytes pass with a limit of 10 and fail with 9.
    EXPECT_EQ(ReadFileLimited(dir / "ten", 10).bytes, "0123456789");
    const engine::ReadResult big = ReadFileLimited(dir / "ten", 9);
    EXPECT_EQ(big.status, ReadStatus::TooLarge);
    EXPECT_EQ(big.size, 10u);
    // An oversized file gives its size but no partial contents that could be mistaken for the
    // whole.
    EXPECT_TRUE(big.bytes.empty());
    EXPECT_EQ(engine::ReadFailureText(big, 9), "10 bytes is over the 9-byte limit");
}

// A FIFO in a file's place would block a plain open for ever: it is refused at once.
TEST(ReadFileLimited, RefusesAnythingButARegularFileWithoutWaiting) {
    testsupport::Watchdog watchdog;
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // A FIFO without a writer could block, a folder has no bytes to read, and /dev/zero never
    // ends.
    for (const auto& path : {dir / "fifo", dir.Path(), std::filesystem::path("/dev/zero")}) {
        const engine::ReadResult r = ReadFileLimited(path, 10);
        EXPECT_EQ(r.status, ReadStatus::NotRegular) << path;
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(ReadFileLimited, TellsAFileItMayNotOpenApartFromDamage) {
    TempFolder dir;
    WriteFile(dir / "f", "text");
    {
        // The error is injected for this one path, so the test does not depend on real
        // permissions, which would not stop a root user.
        engine::ScopedReadFault denied(dir / "f", EACCES);
        const engine::ReadResult r = ReadFileLimited(dir / "f", 10);
        EXPECT_EQ(r.status, ReadStatus::Denied);
        EXPECT_EQ(engine::ReadFailureText(r, 10), "Permission denied");
        EXPECT_EQ(ReadFileLimited(dir / "other", 10).status, ReadStatus::Missing);
    }
    // The fault ended with its scope, and the file reads normally again.
    EXPECT_EQ(ReadFileLimited(dir / "f", 10).bytes, "text");
}

}  // namespace
