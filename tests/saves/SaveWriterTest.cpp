// Save writes off the main thread: one at a time, a newer text replacing one
// not yet begun, Flush waiting for the write in flight, failures reported; and
// the save manager's frame that asks for a save never waiting for the disk,
// while its quit waits and leaves the last state in the file.
#include "saves/SaveWriter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "meta/save/ProjectSaveManager.h"
#include "saves/FileSerializer.h"
#include "saves/SaveTestSupport.h"
#include "support/Watchdog.h"

namespace {

using ZUM::Saves::FileSerializer;
using ZUM::Saves::SaveWriter;

/// Holds every write at its start until Open(); counts the writes begun.
class Gate {
  public:
    Gate() {
        SaveWriter::SetInBackground(true);
        SaveWriter::SetBeforeWrite([this] {
            std::unique_lock lock(mutex_);
            ++begun_;
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
        });
    }
    ~Gate() {
        Open();
        SaveWriter::Shared().Flush();
        SaveWriter::SetBeforeWrite({});
        SaveWriter::SetInBackground(false);
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    /// Waits until `n` writes have begun.
    void WaitForBegun(int n) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return begun_ >= n; });
    }
    int Begun() {
        std::lock_guard lock(mutex_);
        return begun_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int begun_ = 0;
    bool open_ = false;
};

class SaveWriterTest : public testing_support::SaveFileTest {
  protected:
    testsupport::Watchdog watchdog{60};  // a writer that never finishes fails, not hangs
    FileSerializer File() const { return FileSerializer::AtPath(env.SaveFile()); }
};

TEST_F(SaveWriterTest, WritesOneAtATimeAndOnlyTheLastOfTheTextsThatWaited) {
    Gate gate;
    SaveWriter& writer = SaveWriter::Shared();
    writer.Submit(File(), R"({"n":1})");
    gate.WaitForBegun(1);  // the first is in flight, held at its start
    writer.Submit(File(), R"({"n":2})");
    writer.Submit(File(), R"({"n":3})");
    const std::uint64_t last = writer.Submit(File(), R"({"n":4})");
    gate.Open();
    writer.Flush();
    EXPECT_EQ(gate.Begun(), 2) << "the first write, then the last text only";
    EXPECT_EQ(File().Read(), R"({"n":4})");
    EXPECT_EQ(testing_support::ReadFile(env.BackupFile()),
              FileSerializer::PrepareText(R"({"n":1})"));
    EXPECT_EQ(writer.LastFinished().ticket, last);
    EXPECT_EQ(writer.LastFinished().error, "");
}

TEST_F(SaveWriterTest, FlushWaitsForTheWriteInFlightAndAFailureIsReported) {
    Gate gate;
    SaveWriter& writer = SaveWriter::Shared();
    writer.Submit(File(), R"({"n":1})");
    gate.WaitForBegun(1);
    std::thread opener([&] { gate.Open(); });
    writer.Flush();  // returns only once the held write is done, whenever the gate opens
    opener.join();
    EXPECT_EQ(File().Read(), R"({"n":1})");

    const auto nowhere = FileSerializer::AtPath(env.folder / "no-such-folder" / "GAMESAVE.json");
    const std::uint64_t failed = writer.Submit(nowhere, R"({"n":2})");
    writer.Flush();
    EXPECT_EQ(writer.LastFinished().ticket, failed);
    EXPECT_NE(writer.LastFinished().error, "");
}

class SaveManagerInBackground : public testing_support::SaveEngineTest {
  protected:
    testsupport::Watchdog watchdog{60};
    void SetUp() override { scene.Load(); }
};

TEST_F(SaveManagerInBackground, TheFrameThatSavesNeverWaitsAndQuitLeavesTheLastState) {
    Gate gate;
    auto& object = scene.CreateObject("MainManager");
    auto& m = object.AddComponent<ZUM::Managers::ProjectSaveManager>();
    m.PlayerProgressSave().SetSessionDayZeroTimestamp(100);
    m.SaveLocal();
    Frames(13);  // the write began on the writer's thread and is held there
    gate.WaitForBegun(1);
    EXPECT_FALSE(m.SaveScheduled());
    m.PlayerProgressSave().SetSessionDayZeroTimestamp(200);
    m.SaveLocal();
    Frames(13);  // handed over; waits behind the held write
    EXPECT_EQ(gate.Begun(), 1);
    m.PlayerProgressSave().SetSessionDayZeroTimestamp(300);
    std::thread opener([&] { gate.Open(); });
    scene.Destroy(object);  // quit: waits for both, and writes the last state
    Frames(1);
    opener.join();
    const std::string json = FileSerializer::AtPath(env.SaveFile()).Read();
    EXPECT_NE(json.find("\"sessionDayZeroTimestamp\":300,"), std::string::npos) << json;
}

}  // namespace
