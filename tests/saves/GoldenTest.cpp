// Golden vectors of the save format. Every <name>.json in tests/saves/golden
// has its <name>.save: the exact file bytes the shipped settings produce. The
// writer must produce those bytes and the reader must read every file back, for
// ever: a change here means the game no longer reads its players' saves.
// fullsave.json is the exact JSON text of a fixed record tree;
// player_progress_only.json is that tree's text from before the meta-game's
// sub-records joined it.
//
// To add a vector, add <name>.json and run the tests once with
// VANTLE_WRITE_GOLDEN=1: missing .save files are written (existing ones never).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/json/FieldJson.h"
#include "meta/save/FullSave.h"
#include "saves/FileSerializer.h"
#include "saves/SaveSystem.h"
#include "saves/SaveTestSupport.h"

namespace {

using testing_support::ReadFile;
using testing_support::SaveFileTest;
using testing_support::SourcePath;
using testing_support::WriteFile;
using ZUM::Saves::FileSerializer;
using ZUM::Saves::FullSave;
using ZUM::Saves::SaveSystem;

const std::filesystem::path GOLDEN = SourcePath("tests/saves/golden");

bool MayWriteGolden(const std::filesystem::path& file) {
    const char* flag = std::getenv("VANTLE_WRITE_GOLDEN");
    return flag && std::string(flag) == "1" && !std::filesystem::exists(file);
}

/// The fixed record tree behind fullsave.json.
FullSave FixedTree() {
    FullSave save;
    save.playerProgressSave.SetSessionDayZeroTimestamp(1717545600);
    save.playerProgressSave.SetSessionPreviousTimestamp(9007199254740993LL);  // not a double
    save.playerProgressSave.SetStoreReviewPreviousTimestamp(-1);
    save.playerProgressSave.SetStoreReviewOpened(true);
    save.currencySave.Currency().emplace_back("SoftCurrency", 1250);
    save.inventorySave.ItemSets().emplace_back("splashes");
    auto& set = save.inventorySave.ItemSets().back();
    set.SetNextAdReadyTimestamp(1717550000);
    set.Items().emplace_back(nullptr, "white", 1, 1717545600);
    set.Items().emplace_back(nullptr, "pink", 1, -1);
    set.SelectItem("white");
    save.achievements.AchievementSaveObjects().emplace_back(ZUM::Saves::AchievementDefinition{
        .id = 3,
        .interpreterType = ZUM::Achievements::AchievementInterpreterType::checkValue,
        .name = "ach_03",
        .description = "Score 50",
        .quality = ZUM::Achievements::AchievementQuality::gold,
        .desiredCount = 50,
        .desiredMetaEventType = ZUM::Achievements::MetaEventType::GameFinished,
        .prize = ZUM::Prize({std::make_shared<ZUM::PrizeItem>(ZUM::Currency::SoftCurrency, 300)}),
        .checkParamsNames = {"toCount", "mode"},
        .checkParamsValues = {"score", "2"}});
    save.achievements.AchievementSaveObjects().back().collected = 17;
    return save;
}

class GoldenVectors : public SaveFileTest {};

TEST_F(GoldenVectors, EveryVectorEnciphersToItsBytesAndReadsBack) {
    int vectors = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GOLDEN)) {
        if (entry.path().extension() != ".json") continue;
        const std::string plain = ReadFile(entry.path());
        std::filesystem::path saveFile = entry.path();
        saveFile.replace_extension(".save");
        if (MayWriteGolden(saveFile)) {
            WriteFile(saveFile, FileSerializer::PrepareText(plain));
            ADD_FAILURE() << "wrote " << saveFile << ": check it and commit it";
            continue;
        }
        ASSERT_TRUE(std::filesystem::exists(saveFile)) << saveFile << " is missing";
        ++vectors;
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(FileSerializer::PrepareText(plain), ReadFile(saveFile));
        EXPECT_EQ(FileSerializer::AtPath(saveFile).Read(), plain);
    }
    EXPECT_GE(vectors, 6);
}

TEST_F(GoldenVectors, AFixedRecordTreeGivesTheExactJsonAndFile) {
    ZUM::Saves::SaveLocation::SetApplicationVersion("2.4.1");
    FullSave save = FixedTree();
    const std::string json = engine::json::ToJsonText(save);
    EXPECT_EQ(json, ReadFile(GOLDEN / "fullsave.json"));
    EXPECT_EQ(save.gameVersion, "2.4.1");  // stamped by the before-serialize step

    SaveSystem<FullSave>::SaveToStorage(save, "");
    EXPECT_EQ(ReadFile(env.SaveFile()), ReadFile(GOLDEN / "fullsave.save"));
}

TEST_F(GoldenVectors, OldFilesOfTheFullLayoutStillLoad) {
    // realistic.save has every sub-record of the finished game.
    WriteFile(env.SaveFile(), ReadFile(GOLDEN / "realistic.save"));
    FullSave save = SaveSystem<FullSave>::FromStorage("");
    EXPECT_EQ(save.gameVersion, "1.0.0");
    EXPECT_EQ(save.playerProgressSave.SessionDayZeroTimestamp(), 1717545600);
    EXPECT_EQ(save.playerProgressSave.SessionPreviousTimestamp(), 1717718400);
    EXPECT_EQ(save.playerProgressSave.StoreReviewPreviousTimestamp(), 1717632000);
    EXPECT_FALSE(save.playerProgressSave.StoreReviewOpened());
    ASSERT_FALSE(save.currencySave.Currency().empty());
    EXPECT_EQ(save.currencySave.Currency()[0].Id(), "SoftCurrency");
    EXPECT_FALSE(save.inventorySave.ItemSets().empty());
    EXPECT_FALSE(save.achievements.AchievementSaveObjects().empty());
}

}  // namespace
