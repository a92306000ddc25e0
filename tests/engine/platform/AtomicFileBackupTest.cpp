// Durable writes with a backup, and crashes at every step and every byte: the
// target is always the old or the new contents, the backup always the contents
// before them. (Failed steps without a backup are covered with the preferences
// store.)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/platform/AtomicFile.h"
#include "support/TempFolder.h"

namespace {

using engine::AtomicBackupPath;
using engine::AtomicTempFiles;
using engine::AtomicWriteOptions;
using engine::AtomicWriteStep;
using engine::ScopedAtomicWriteFault;
using engine::WriteFileAtomically;
using engine::WriteResult;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

// Sorted because directory iteration has no defined order, which lets callers compare against a
// fixed list.
std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(AtomicFileBackup, ReplacesTheWholeContentAndKeepsThePreviousAsBackup) {
    TempFolder dir;
    const auto file = dir / "data.txt";
    ASSERT_TRUE(WriteFileAtomically(file, "first version, long", AtomicWriteOptions::WithBackup()));
    EXPECT_EQ(ReadFile(file), "first version, long");
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"data.txt"}));  // nothing to back up yet

    ASSERT_TRUE(WriteFileAtomically(file, "second", AtomicWriteOptions::WithBackup()));
    EXPECT_EQ(ReadFile(file), "second");
    EXPECT_EQ(ReadFile(AtomicBackupPath(file)), "first version, long");

    // Empty text is content like any other: the file is emptied, not removed, and the previous
    // "second" still moves to the backup.
    ASSERT_TRUE(WriteFileAtomically(file, "", AtomicWriteOptions::WithBackup()));
    EXPECT_EQ(ReadFile(file), "");
    EXPECT_EQ(ReadFile(AtomicBackupPath(file)), "second");
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"data.txt", "data.txt.bak"}));

    // Without the option no backup is made, even though the second write replaces an existing
    // file.
    ASSERT_TRUE(WriteFileAtomically(dir / "plain.txt", "x"));
    ASSERT_TRUE(WriteFileAtomically(dir / "plain.txt", "y"));
    EXPECT_FALSE(std::filesystem::exists(dir / "plain.txt.bak"));
}

TEST(AtomicFileBackup, AFailedStepLeavesTheOldFileItsBackupAndNoTemporary) {
    for (AtomicWriteStep failing : {AtomicWriteStep::CreateTemp, AtomicWriteStep::WriteTemp,
                                    AtomicWriteStep::SyncTemp, AtomicWriteStep::Rename}) {
        TempFolder dir;
        const auto file = dir / "f";
        ASSERT_TRUE(WriteFileAtomically(file, "older", AtomicWriteOptions::WithBackup()));
        // Two writes are needed so that the target and its backup both exist and hold different
        // texts before the fault.
        ASSERT_TRUE(WriteFileAtomically(file, "old", AtomicWriteOptions::WithBackup()));
        WriteResult r;
        {
            // The fault lasts for this scope only, so the set-up writes above run normally.
            ScopedAtomicWriteFault fault(failing);
            r = WriteFileAtomically(file, "new", AtomicWriteOptions::WithBackup());
        }
        EXPECT_FALSE(r.ok) << static_cast<int>(failing);
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(ReadFile(file), "old");
        // The backup is made before the final rename, so a late failure may already have moved
        // "old" into it, while an early one leaves "older".
        EXPECT_TRUE(ReadFile(AtomicBackupPath(file)) == "older" ||
                    ReadFile(AtomicBackupPath(file)) == "old");
        EXPECT_TRUE(AtomicTempFiles(file).empty());
    }
}

TEST(AtomicFileBackup, ABackupThatCannotBeMadeStillLetsTheNewContentIn) {
    TempFolder dir;
    const auto file = dir / "f";
    ASSERT_TRUE(WriteFileAtomically(file, "older", AtomicWriteOptions::WithBackup()));
    ASSERT_TRUE(WriteFileAtomically(file, "old", AtomicWriteOptions::WithBackup()));
    // Unlike the steps in the test above, a failure here does not stop the write: the result is ok
    // and the problem is reported in `backupError`.
    ScopedAtomicWriteFault fault(AtomicWriteStep::Backup);
    WriteResult r = WriteFileAtomically(file, "new", AtomicWriteOptions::WithBackup());
    EXPECT_TRUE(r.ok);
    EXPECT_NE(r.backupError.find("cannot back up"), std::string::npos);
    EXPECT_EQ(ReadFile(file), "new");
    // The backup is then two versions behind the target, since "old" was not saved anywhere.
    EXPECT_EQ(ReadFile(AtomicBackupPath(file)), "older");
}

TEST(AtomicFileBackup, ACrashAtAnyStepOrByteLeavesTheOldOrTheNewContent) {
    const std::string oldText = "the old content of the file";
    const std::string newText = "new content, a little longer than the old one";
    // Runs one crash in a fresh folder. Without `cut` the crash is at the step as a whole; with
    // it, after that many bytes of the temporary file. An ASSERT in here leaves only the lambda,
    // so the remaining cases still run.
    auto check = [&](AtomicWriteStep step, std::optional<std::size_t> cut) {
        TempFolder dir;
        const auto file = dir / "f";
        ASSERT_TRUE(WriteFileAtomically(file, "older", AtomicWriteOptions::WithBackup()));
        ASSERT_TRUE(WriteFileAtomically(file, oldText, AtomicWriteOptions::WithBackup()));
        {
            ScopedAtomicWriteFault crash(step, true, cut);
            EXPECT_FALSE(WriteFileAtomically(file, newText, AtomicWriteOptions::WithBackup()));
        }
        const std::string now = ReadFile(file);
        // Either text is fine, but it must be whole; a mixture or a shortened text fails.
        EXPECT_TRUE(now == oldText || now == newText) << now;
        const std::string backup = ReadFile(AtomicBackupPath(file));
        EXPECT_TRUE(backup == "older" || backup == oldText) << backup;
        // The next write after the "restart" succeeds whatever was left over.
        ASSERT_TRUE(WriteFileAtomically(file, "after", AtomicWriteOptions::WithBackup()));
        EXPECT_EQ(ReadFile(file), "after");
        // The backup must hold whatever survived the crash, which is why the expected value is
        // `now` and not a fixed text.
        EXPECT_EQ(ReadFile(AtomicBackupPath(file)), now);
    };
    // Casts each number to a step, so the enum values must run from 0 without gaps up to
    // ATOMIC_WRITE_STEPS.
    for (int s = 0; s < engine::ATOMIC_WRITE_STEPS; ++s) check(static_cast<AtomicWriteStep>(s), {});
    // The upper bound is included: 0 cuts before the first byte, and the full size cuts after the
    // last byte but before the write is complete.
    for (std::size_t cut = 0; cut <= newText.size(); ++cut) check(AtomicWriteStep::WriteTemp, cut);
}

}  // namespace
