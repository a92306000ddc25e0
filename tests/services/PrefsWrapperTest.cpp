/*
 * Checks preference storage through static calls that act on the current engine, following values
 * from memory to preferences.json and back. Each test has its own temporary folder, so the file
 * exists once something has been saved. Restart swaps the engine but keeps the folder, which
 * separates what reached the disk from what was merely held in memory.
 */
#include "services/PrefsWrapper.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/AppFolders.h"
#include "engine/prefs/PrefsStore.h"
#include "support/TempFolder.h"

namespace {

using ZUM::PrefsWrapper;

class PrefsWrapperTest : public ::testing::Test {
  protected:
    PrefsWrapperTest() { Restart(); }
    // A new run of the app on the same data folder.
    void Restart() {
        // The old engine is destroyed first; a plain assignment would build the new one while the
        // old still existed.
        eng.reset();
        eng = std::make_unique<engine::Engine>();
        eng->Service<engine::AppFolders>().SetDataDir(dir.Path());
    }
    bool OnDisk() const { return std::filesystem::exists(dir / "preferences.json"); }

    // Declared before the engine, so the folder is ready when the constructor calls Restart and
    // outlives the engine on destruction.
    testsupport::TempFolder dir;
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(PrefsWrapperTest, WritesWithSaveReachTheDiskAtOnce) {
    PrefsWrapper::SetFloat("music", 0.5f, true);
    EXPECT_TRUE(OnDisk());
    PrefsWrapper::SetInt("sounds", 0);
    PrefsWrapper::SetString("ConsoleManager.test", "on");
    // This save also carries the two unsaved writes above to disk, because it writes the whole
    // store and not one key.
    PrefsWrapper::SetBool("vibrations", false, true);
    engine::PrefsStore reread;
    reread.Open(dir / "preferences.json");
    EXPECT_EQ(reread.GetFloat("music"), 0.5f);
    EXPECT_EQ(reread.GetInt("sounds", 1), 0);
    EXPECT_EQ(reread.GetString("ConsoleManager.test"), "on");
    EXPECT_EQ(reread.GetInt("vibrations", 1), 0);
}

TEST_F(PrefsWrapperTest, WritesWithoutSaveStayInMemoryUntilSaved) {
    PrefsWrapper::SetInt("isFirstTime", 0);
    EXPECT_FALSE(OnDisk());
    EXPECT_EQ(PrefsWrapper::GetInt("isFirstTime", 1), 0);
    PrefsWrapper::Save();
    EXPECT_TRUE(OnDisk());
    Restart();
    EXPECT_EQ(PrefsWrapper::GetInt("isFirstTime", 1), 0);
}

TEST_F(PrefsWrapperTest, ReadsGiveDefaultsAndBooleansAreTrueOnlyForOne) {
    EXPECT_EQ(PrefsWrapper::GetString("absent"), "");
    EXPECT_EQ(PrefsWrapper::GetInt("absent"), 0);
    EXPECT_EQ(PrefsWrapper::GetFloat("absent"), 0.0f);
    EXPECT_FALSE(PrefsWrapper::GetBool("absent"));
    EXPECT_EQ(PrefsWrapper::GetInt("absent", 1), 1);
    EXPECT_EQ(PrefsWrapper::GetFloat("absent", 1.0f), 1.0f);
    EXPECT_TRUE(PrefsWrapper::GetBool("absent", true));
    EXPECT_FALSE(PrefsWrapper::GetBool("absent", false));
    for (auto [stored, expected] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
        PrefsWrapper::SetInt("sounds", stored);
        EXPECT_EQ(PrefsWrapper::GetBool("sounds"), expected) << stored;
        // A stored 2 reads as false even with a default of true, since the default applies to
        // absent keys alone.
        EXPECT_EQ(PrefsWrapper::GetBool("sounds", true), expected) << stored;
    }
}

TEST_F(PrefsWrapperTest, IfNeededWritesOnlyChangesAndAlwaysReturnsTheValue) {
    // The second argument is the new value and the third the one it is compared with: 5 against 5
    // writes nothing, while 6 against 5 further down stores 6.
    EXPECT_EQ(PrefsWrapper::SetIntIfNeeded("k", 5, 5, true), 5);
    EXPECT_FALSE(PrefsWrapper::HasKey("k"));
    EXPECT_FALSE(OnDisk()) << "no write, no save";
    EXPECT_EQ(PrefsWrapper::SetFloatIfNeeded("music", 1.0f, 1.0f, true), 1.0f);
    EXPECT_TRUE(PrefsWrapper::SetBoolIfNeeded("sounds", true, true, true));
    EXPECT_FALSE(PrefsWrapper::HasKey("music") || PrefsWrapper::HasKey("sounds"));

    EXPECT_EQ(PrefsWrapper::SetIntIfNeeded("k", 6, 5, false), 6);
    EXPECT_EQ(PrefsWrapper::GetInt("k"), 6);
    EXPECT_FALSE(OnDisk());
    EXPECT_EQ(PrefsWrapper::SetFloatIfNeeded("music", 1.0f, 0.0f, true), 1.0f);
    EXPECT_TRUE(OnDisk());
    EXPECT_FALSE(PrefsWrapper::SetBoolIfNeeded("sounds", false, true));
    EXPECT_EQ(PrefsWrapper::GetInt("sounds", 1), 0);
}

TEST_F(PrefsWrapperTest, IncrementStartsFromZeroAndStopsAtTheTop) {
    PrefsWrapper::IncrementInt("launches");
    PrefsWrapper::IncrementInt("launches", true);
    EXPECT_EQ(PrefsWrapper::GetInt("launches"), 2);
    EXPECT_TRUE(OnDisk());
    // At 2147483647 another increment would overflow, so the value stays where it is.
    PrefsWrapper::SetInt("launches", std::numeric_limits<std::int32_t>::max());
    PrefsWrapper::IncrementInt("launches");
    EXPECT_EQ(PrefsWrapper::GetInt("launches"), std::numeric_limits<std::int32_t>::max());
}

TEST_F(PrefsWrapperTest, DeleteKeyRemovesAndSurvivesARestart) {
    PrefsWrapper::SetInt("a", 1, true);
    // The key is already on disk from the saved write, so the deletion needs its own Save to
    // outlast the restart.
    PrefsWrapper::DeleteKey("a");
    EXPECT_FALSE(PrefsWrapper::HasKey("a"));
    PrefsWrapper::Save();
    Restart();
    EXPECT_FALSE(PrefsWrapper::HasKey("a"));
}

}  // namespace
