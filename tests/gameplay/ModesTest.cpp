// Modes, milestones and high scores: the stored table (and what happens to a
// value that cannot be read), the locks the total unlocks, and the mode strip's
// choice of slot.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AppFolders.h"
#include "gameplay/ChangingMode.h"
#include "gameplay/Highscores.h"
#include "gameplay/ModeNumber.h"
#include "gameplay/TrybControl.h"
#include "services/ArrayPrefs.h"
#include "services/PrefsWrapper.h"
#include "support/TempFolder.h"

namespace {

using namespace Gameplay;
using ZUM::PrefsWrapper;

// Checks how stored records turn into open modes, then the arithmetic that places and scales the
// mode numbers. The high score tests build a scene object holding a score table and a lock keeper,
// let one frame load them, then read the results through static accessors. Stored values must
// therefore be set before the load. The total of the table is compared with the milestones to open
// modes. The strip and number tests call pure static functions on tables of positions and need no
// engine.
class HighscoresTest : public ::testing::Test {
  protected:
    // The data folder is redirected before the components exist, so preferences touched by a test
    // land in the temporary folder.
    HighscoresTest() {
        eng.Service<engine::AppFolders>().SetDataDir(dir.Path());
        gm = &eng.GetScene().CreateObject("gm");
        control = &gm->AddComponent<TrybControl>();
        scores = &gm->AddComponent<Highscores>();
    }
    /// Loads the table as the scene's first frame does.
    void Load() {
        eng.GetScene().Load();
        eng.RunFrame(1.0 / 60);
    }
    std::filesystem::path PrefsFile() { return eng.Service<engine::AppFolders>().PrefsFile(); }

    // Declared before the engine on purpose: members are destroyed in reverse order, so the engine
    // shuts down while its data folder still exists.
    testsupport::TempFolder dir;
    engine::Engine eng;
    engine::GameObject* gm = nullptr;
    TrybControl* control = nullptr;
    Highscores* scores = nullptr;
};

TEST_F(HighscoresTest, FreshInstallHasSixZerosAndModesTwoToFiveLocked) {
    Load();
    EXPECT_EQ(Highscores::highscores(), (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(TrybControl::isBlocked(), (std::vector<bool>{false, false, true, true, true, true}));
    EXPECT_EQ(TrybControl::mileStones(), (std::vector<std::int32_t>{0, 0, 25, 60, 100, 150}));
    // The count includes slot 0, which has no milestone to reach, so a fresh install gives 2 and
    // not 1.
    EXPECT_EQ(TrybControl::UnlockedLevelsCount(), 2);
}

TEST_F(HighscoresTest, ANewRecordIsStoredAndSavedAtOnceAndUnlocksWhatTheTotalReaches) {
    Load();
    // Loading must not write the file, otherwise its existence after the record would prove
    // nothing.
    ASSERT_FALSE(std::filesystem::exists(PrefsFile()));
    scores->saveHighscore(30, 1);
    EXPECT_EQ(PrefsWrapper::GetString("highscores"), "AQAAAAAeAAAAAAAAAAAAAAAAAAAAAAAAAA==");
    EXPECT_TRUE(std::filesystem::exists(PrefsFile())) << "the new record survives a crash";
    EXPECT_EQ(TrybControl::sumOfScore(), 30);
    // A total of 30 reaches the milestone of 25 but not the next one of 60, so one more mode
    // opens.
    EXPECT_FALSE(TrybControl::isBlocked()[2]);
    EXPECT_TRUE(TrybControl::isBlocked()[3]);
    EXPECT_EQ(TrybControl::UnlockedLevelsCount(), 3);
}

// The stored text is still the whole table with 30 in slot 2, and no file appears because a score
// of 5 changes no record.
TEST_F(HighscoresTest, AScoreBelowTheRecordRewritesTheTableWithoutSaving) {
    ZUM::ArrayPrefs::SetIntArray("highscores", {0, 12, 30, 0, 0, 0});
    Load();
    scores->saveHighscore(5, 2);
    EXPECT_EQ(Highscores::highscores()[2], 30);
    EXPECT_EQ(PrefsWrapper::GetString("highscores"), "AQAAAAAMAAAAHgAAAAAAAAAAAAAAAAAAAA==");
    EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
}

TEST_F(HighscoresTest, EverythingOpenUnlocksSixMilestones) {
    ZUM::ArrayPrefs::SetIntArray("highscores", {0, 60, 40, 30, 20, 0});
    Load();
    // 60 + 40 + 30 + 20 is exactly the last milestone, so reaching a milestone is enough to open
    // its mode; it need not be passed.
    EXPECT_EQ(TrybControl::sumOfScore(), 150);
    for (int m = 0; m <= 5; ++m) EXPECT_FALSE(TrybControl::IsLocked(static_cast<float>(m))) << m;
    EXPECT_EQ(TrybControl::UnlockedLevelsCount(), 6);
    // The in-between mode 3.5 can be asked about as well and reads as open here.
    EXPECT_FALSE(TrybControl::IsLocked(3.5f));
}

TEST_F(HighscoresTest, UnreadableStoredTablesAreRefusedAndStartAgainFromZeros) {
    struct Case {
        const char* stored;
        const char* error;
    } cases[] = {
        {"AQAAAAAM", "Corrupt preference file for highscores"},  // 6 bytes: 5 not a multiple of 4
        {"AgAAAAAMAAAA", "highscores is not a Int32 array"},     // type byte 2
        {"not base64!", "Corrupt preference file for highscores"},  // not Base64 at all
        {"AQwAAAA=", nullptr},                                      // one slot: padded to six
    };
    for (const Case& c : cases) {
        PrefsWrapper::SetString("highscores", c.stored);
        // A new capture for each row keeps an earlier row's error from satisfying a later check.
        engine::LogCapture log;
        // The argument is the highest mode, so 5 gives six slots. The readable row keeps its 12 in
        // slot 0, and refused rows give zeros.
        EXPECT_EQ(Highscores::LoadTable(5),
                  (std::vector<std::int32_t>{c.error ? 0 : 12, 0, 0, 0, 0, 0}))
            << c.stored;
        if (c.error) {
            EXPECT_TRUE(log.Contains(c.error)) << c.stored;
        }
    }
}

TEST_F(HighscoresTest, ModesOnceOpenNeverLockAgain) {
    ZUM::ArrayPrefs::SetIntArray("highscores", {0, 30, 0, 0, 0, 0});
    Load();
    ASSERT_FALSE(TrybControl::isBlocked()[2]);
    // The accessor returns a reference, so this empties the live table. The total drops to 0,
    // below the 25 of mode 2, yet the update leaves that mode open.
    Highscores::highscores() = {0, 0, 0, 0, 0, 0};
    TrybControl::updateTheBlockedOnes();
    EXPECT_FALSE(TrybControl::isBlocked()[2]);
}

// --- the mode strip ---------------------------------------------------------------------------

TEST(ChangingMode, StripPositionChoosesTheSlotThatHoldsIt) {
    // Slots at start 0, spacing 1: mode m sits at x = -(m - 1).
    struct Case {
        float x;
        int mode;
    } cases[] = {{0.4f, 1},   {3.0f, 1},  {-0.49f, 1}, {-0.51f, 2}, {-1.0f, 2}, {-1.5f, 2},
                 {-1.51f, 3}, {-2.4f, 3}, {-3.2f, 4},  {-4.0f, 5},  {-40.0f, 5}};
    // Each slot reaches half a spacing either way: -1.5 still belongs to mode 2 and -1.51 to mode
    // 3. Positions beyond the ends clamp to modes 1 and 5.
    for (const Case& c : cases) EXPECT_EQ(ChangingMode::ModeForPosition(c.x, 0, 1), c.mode) << c.x;
    // Mode 3 is two spacings left of the start: 2 - 2 * 1.5 = -1.
    EXPECT_FLOAT_EQ(ChangingMode::SlotX(3, 2.0f, 1.5f), -1.0f);
}

TEST(ModeNumber, NumbersShrinkWithTheirDistanceFromThePointer) {
    // Fully gone at 1.5 x the position of child 3 (here 3 units).
    EXPECT_FLOAT_EQ(ModeNumber::ScaleAt(0, 0, 3, 2), 2);
    // Halfway to the vanishing distance of 4.5 the full scale of 2 is halved. The next check uses
    // a negative offset, as the side does not matter.
    EXPECT_FLOAT_EQ(ModeNumber::ScaleAt(2.25f, 0, 3, 2), 1);
    EXPECT_FLOAT_EQ(ModeNumber::ScaleAt(-4.5f, 0, 3, 2), 0);
}

}  // namespace
