// Durable whole-file writes: content, backup, short writes, failed steps, and
// crashes at every step and byte (the file is always the old or the new one).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/AtomicFile.h"
#include "engine/io/WriteFaults.h"
#include "saves/SaveTestSupport.h"

namespace {

using namespace engine::io;
using faults::FaultAction;
using faults::ScopedWriteFaults;
using faults::SimulatedCrash;
using faults::WriteFaults;
using faults::WriteStep;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

AtomicWriteOptions WithBackup() {
    AtomicWriteOptions o;
    o.keepBackup = true;
    return o;
}

// Directory iteration has no defined order, so the names are sorted to be comparable. Listing the
// whole folder also reveals leftovers such as a temporary file.
std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(AtomicFile, ReplacesTheWholeContentAndKeepsThePreviousAsBackup) {
    TempFolder dir;
    const auto file = dir / "data.txt";
    ASSERT_TRUE(WriteFileAtomically(file, "first version, long", WithBackup()));
    EXPECT_EQ(ReadBytes(file), "first version, long");
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"data.txt"}));  // nothing to back up yet

    ASSERT_TRUE(WriteFileAtomically(file, "second", WithBackup()));
    EXPECT_EQ(ReadBytes(file), "second");
    EXPECT_EQ(ReadBytes(BackupPathFor(file)), "first version, long");

    // Empty content is an ordinary write: the file stays with zero bytes, and the backup moves on
    // from the first version to "second".
    ASSERT_TRUE(WriteFileAtomically(file, "", WithBackup()));
    EXPECT_EQ(ReadBytes(file), "");
    EXPECT_EQ(ReadBytes(BackupPathFor(file)), "second");
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"data.txt", "data.txt.bak"}));

    ASSERT_TRUE(WriteFileAtomically(dir / "plain.txt", "x"));
    ASSERT_TRUE(WriteFileAtomically(dir / "plain.txt", "y"));
    EXPECT_FALSE(std::filesystem::exists(dir / "plain.txt.bak"));
}

TEST(AtomicFile, ShortWritesStillWriteEverything) {
    TempFolder dir;
    std::string big(100000, 'a');
    // A pattern of 26 letters does not line up with writes of 7 bytes, so a lost, repeated or
    // swapped piece would change the text. A single repeated letter would only show a wrong
    // length.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + i % 26);
    // Each write takes at most 7 bytes, so 100000 bytes need 14286 writes, the last with 5. The
    // crash point keeps its default, which does not trigger here.
    ScopedWriteFaults faults({{}, 7, WriteFaults{}.crashAfterBytes});
    ASSERT_TRUE(WriteFileAtomically(dir / "f", big));
    EXPECT_EQ(ReadBytes(dir / "f"), big);
}

TEST(AtomicFile, AFailedStepReportsAndLeavesTheOldFileAndNoTemporary) {
    // These are the steps whose failure must abandon the write. Backup and SyncFolder are left to
    // the next test, since the write succeeds without them.
    for (WriteStep failing : {WriteStep::OpenTemp, WriteStep::WriteTemp, WriteStep::SyncTemp,
                              WriteStep::CloseTemp, WriteStep::ReplaceTarget}) {
        TempFolder dir;
        const auto file = dir / "f";
        // Written directly and before the faults are installed, so the starting content does not
        // depend on the code under test.
        WriteBytes(file, "old");
        ScopedWriteFaults faults(
            {[&](WriteStep s) { return s == failing ? FaultAction::Fail : FaultAction::Proceed; }});
        WriteResult r = WriteFileAtomically(file, "new", WithBackup());
        EXPECT_FALSE(r.ok) << static_cast<int>(failing);
        EXPECT_NE(r.error.find("cannot write " + file.string()), std::string::npos) << r.error;
        EXPECT_EQ(ReadBytes(file), "old");
        EXPECT_FALSE(std::filesystem::exists(dir / "f.tmp"));
    }
}

TEST(AtomicFile, ABackupOrFolderFlushFailureStillWritesTheNewContent) {
    for (WriteStep failing : {WriteStep::Backup, WriteStep::SyncFolder}) {
        TempFolder dir;
        WriteBytes(dir / "f", "old");
        ScopedWriteFaults faults(
            {[&](WriteStep s) { return s == failing ? FaultAction::Fail : FaultAction::Proceed; }});
        WriteResult r = WriteFileAtomically(dir / "f", "new", WithBackup());
        EXPECT_TRUE(r.ok);
        // Both failures are reported through backupError, the folder flush too, while ok stays
        // true. A caller that looks only at ok does not notice them.
        EXPECT_FALSE(r.backupError.empty());
        EXPECT_EQ(ReadBytes(dir / "f"), "new");
    }
}

TEST(AtomicFile, ACrashAtAnyStepOrByteLeavesTheOldOrTheNewContent) {
    const std::string oldText = "the old content of the file";
    const std::string newText = "new content, a little longer than the old one";
    int crashes = 0;
    // Runs one write under the given plan from a fresh folder. An ASSERT in here leaves only this
    // lambda, so the remaining plans still run.
    auto check = [&](const WriteFaults& plan) {
        TempFolder dir;
        const auto file = dir / "f";
        // Two writes set up three distinct generations: "older" in the backup, oldText in the file
        // and newText about to be written. Any mix-up can then be told from the content.
        ASSERT_TRUE(WriteFileAtomically(file, "older", WithBackup()));
        ASSERT_TRUE(WriteFileAtomically(file, oldText, WithBackup()));
        bool crashed = false;
        {
            // The inner block removes the faults before the checks and before the recovery write,
            // which must run undisturbed.
            ScopedWriteFaults faults(plan);
            try {
                WriteFileAtomically(file, newText, WithBackup());
            } catch (const SimulatedCrash&) {
                crashed = true;
            }
        }
        crashes += crashed;
        const std::string now = ReadBytes(file);
        EXPECT_TRUE(now == oldText || now == newText) << now;
        const std::string backup = ReadBytes(BackupPathFor(file));
        // A crash before the backup step leaves "older", a later one leaves oldText. A missing or
        // partial backup is not acceptable at any point.
        EXPECT_TRUE(backup == "older" || backup == oldText) << backup;
        // The next write after the "restart" succeeds whatever was left over.
        ASSERT_TRUE(WriteFileAtomically(file, "after", WithBackup()));
        EXPECT_EQ(ReadBytes(file), "after");
    };
    for (int s = 0; s < faults::WRITE_STEP_COUNT; ++s) {
        check({[s](WriteStep step) {
            return static_cast<int>(step) == s ? FaultAction::Crash : FaultAction::Proceed;
        }});
    }
    // Cuts from 0 to 45 inclusive, with writes of at most 3 bytes, put the crash before the first
    // byte, inside and between writes, and after the last byte.
    for (std::size_t cut = 0; cut <= newText.size(); ++cut) check({{}, 3, cut});
    // Each plan must really have crashed: one per step plus 46 for the cuts. Without this, a fault
    // that never fires would pass as a survived crash.
    EXPECT_EQ(crashes, faults::WRITE_STEP_COUNT + static_cast<int>(newText.size()) + 1);
}

TEST(ReadFileLimited, TellsMissingTooLargeAndFailedApart) {
    TempFolder dir;
    EXPECT_EQ(ReadFileLimited(dir / "none", 10).status, ReadStatus::Missing);
    WriteBytes(dir / "ten", "0123456789");
    EXPECT_EQ(ReadFileLimited(dir / "ten", 10).bytes, "0123456789");
    // The limit is inclusive: ten bytes pass at 10 and are refused at 9. The refusal still reports
    // the true size but hands over no bytes.
    ReadResult big = ReadFileLimited(dir / "ten", 9);
    EXPECT_EQ(big.status, ReadStatus::TooLarge);
    EXPECT_EQ(big.size, 10u);
    EXPECT_TRUE(big.bytes.empty());
    // A folder exists but cannot be read as a file, so it has to be told apart from a missing one.
    EXPECT_EQ(ReadFileLimited(dir.Path(), 10).status, ReadStatus::Failed);
}

}  // namespace
