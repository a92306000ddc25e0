// A save write cut off at any moment leaves a readable save: the old tree or
// the new one, never a damaged or missing file. Checked with simulated crashes
// at every step and every byte of a real save, and with real SIGKILLs of a
// process that writes saves in a loop.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/json/FieldJson.h"
#include "engine/platform/AtomicFile.h"
#include "saves/FileSerializer.h"
#include "meta/save/FullSave.h"
#include "saves/SaveErrors.h"
#include "saves/SaveSystem.h"
#include "saves/SaveTestSupport.h"

namespace {

using engine::AtomicWriteStep;
using engine::ScopedAtomicWriteFault;
using testing_support::ReadFile;
using testing_support::SaveFileTest;
using testing_support::SourcePath;
using testing_support::WriteFile;
using ZUM::Saves::FileSerializer;
using ZUM::Saves::FullSave;
using ZUM::Saves::SaveSystem;

FullSave Tree(std::int64_t stamp) {
    FullSave s;
    s.playerProgressSave.SetSessionDayZeroTimestamp(stamp);
    s.playerProgressSave.SetSessionPreviousTimestamp(stamp * 3);
    return s;
}

std::string JsonOf(FullSave s) {
    return engine::json::ToJsonText(s);
}

/// The stamp of the tree in `file`; fails the test when it is not a whole, known tree.
std::int64_t ReadTree(const std::filesystem::path& file) {
    std::string json;
    try {
        json = FileSerializer::AtPath(file).Read();
    } catch (const std::exception& e) {
        ADD_FAILURE() << file << " does not read: " << e.what();
        return -1;
    }
    FullSave s = SaveSystem<FullSave>::DataFromJson(json);
    const std::int64_t stamp = s.playerProgressSave.SessionDayZeroTimestamp();
    EXPECT_EQ(json, JsonOf(Tree(stamp)));
    return stamp;
}

class SaveCrash : public SaveFileTest {};

TEST_F(SaveCrash, ACrashAtEveryByteOrStepOfARealSaveLeavesTheOldOrTheNewTree) {
    // The old file is a real save of the game's full layout; the new one is a new tree.
    const std::string oldFile = ReadFile(SourcePath("tests/saves/golden/first_day.save"));
    FullSave next = Tree(77);
    const std::string newJson = JsonOf(next);
    const std::size_t newSize = FileSerializer::PrepareText(newJson).size();
    const std::string oldJson = FileSerializer::ReadText(oldFile);

    auto runOnce = [&](AtomicWriteStep step, std::optional<std::size_t> cut) {
        WriteFile(env.SaveFile(), oldFile);
        std::filesystem::remove(env.BackupFile());
        {
            ScopedAtomicWriteFault crash(step, true, cut);
            EXPECT_THROW(FileSerializer("GAMESAVE.json", "").Write(newJson),
                         ZUM::Saves::SaveWriteError);
        }
        const std::string now = FileSerializer("GAMESAVE.json", "").Read();
        EXPECT_TRUE(now == oldJson || now == newJson);
        if (std::filesystem::exists(env.BackupFile())) {
            EXPECT_EQ(FileSerializer::AtPath(env.BackupFile()).Read(), oldJson);
        }
        return now == newJson;
    };

    int sawNew = 0;
    for (std::size_t cut = 0; cut <= newSize; ++cut)
        sawNew += runOnce(AtomicWriteStep::WriteTemp, cut);
    EXPECT_EQ(sawNew, 0);  // a crash while the temporary file is written never shows
    for (int s = 0; s < engine::ATOMIC_WRITE_STEPS; ++s)
        sawNew += runOnce(static_cast<AtomicWriteStep>(s), {});
    EXPECT_EQ(sawNew, 1);  // only the crash before the folder flush comes after the rename
}

TEST_F(SaveCrash, KillingAWritingProcessAtRandomNeverLosesOrDamagesTheSave) {
    // The child writes newer and newer trees and reports each finished write
    // through a pipe. After the kill the file must hold the last reported tree or
    // the one being written then: a finished write is never lost, and nothing
    // half-written ever shows.
    constexpr int RUNS = 200;
    FullSave first = Tree(0);
    SaveSystem<FullSave>::SaveToStorage(first, "");
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> delayMicros(0, 6000);
    std::int64_t last = 0;
    for (int run = 0; run < RUNS; ++run) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            for (std::int64_t stamp = last + 1;; ++stamp) {
                FullSave s = Tree(stamp);
                try {
                    SaveSystem<FullSave>::SaveToStorage(s, "");
                } catch (...) {
                    ::_exit(3);
                }
                if (::write(pipeFds[1], &stamp, sizeof stamp) != sizeof stamp) ::_exit(4);
            }
        }
        ::close(pipeFds[1]);
        std::int64_t reported = last;
        std::int64_t stamp = 0;
        // Let one write finish, then kill at a random moment of the ones after it.
        ASSERT_EQ(::read(pipeFds[0], &stamp, sizeof stamp), static_cast<ssize_t>(sizeof stamp));
        reported = stamp;
        ::usleep(static_cast<useconds_t>(delayMicros(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        while (::read(pipeFds[0], &stamp, sizeof stamp) == static_cast<ssize_t>(sizeof stamp))
            reported = stamp;
        ::close(pipeFds[0]);

        const std::int64_t now = ReadTree(env.SaveFile());
        ASSERT_GE(now, reported) << "run " << run << ": a finished write was lost";
        ASSERT_LE(now, reported + 1) << "run " << run;
        if (std::filesystem::exists(env.BackupFile())) {
            const std::int64_t backup = ReadTree(env.BackupFile());
            EXPECT_LE(backup, now);  // equal when killed between the backup and the rename
        }
        last = now;
    }
}

}  // namespace
