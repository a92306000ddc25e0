// The whole save with its three meta sub-records: the shipped layout reads and
// writes back byte for byte, keys of a newer build survive, and progress made
// in one run is there in the next (a new engine reading the real file).
#include <gtest/gtest.h>

#include "engine/json/FieldJson.h"
#include "meta/MetaTestSupport.h"
#include "meta/save/FullSave.h"
#include "saves/SaveLocation.h"

namespace {

using testing_support::ReadFile;
using testing_support::SourcePath;
using ZUM::Currency;
using ZUM::Inventory::ItemSets;
using ZUM::Saves::FullSave;

/// The version the golden files carry. Tests that ran the app earlier in the same process
/// leave the app's own version stamped, so each test here sets it first.
void StampGoldenVersion() {
    ZUM::Saves::SaveLocation::SetApplicationVersion("1.0.0");
}

// Line ends at the end of the file are dropped, because the text the writer makes has none and the
// comparison is byte for byte. Everything before them counts, spaces and key order included.
std::string Golden(const char* name) {
    std::string text = ReadFile(SourcePath(std::string("tests/saves/golden/") + name));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

TEST(MetaSaveRoundTrip, TheFullLayoutReadsAndWritesBackByteForByte) {
    StampGoldenVersion();
    for (const char* name : {"realistic.json", "first_day.json"}) {
        SCOPED_TRACE(name);
        const std::string text = Golden(name);
        FullSave save = engine::json::FromJsonText<FullSave>(text);
        // The version is stamped on write; the golden files carry this build's "1.0.0".
        EXPECT_EQ(engine::json::ToJsonText(save), text);
    }
}

TEST(MetaSaveRoundTrip, KeysOfANewerBuildSurviveAtEveryLevel) {
    StampGoldenVersion();
    // An ordered tree keeps the file's own key order when it is dumped, so the only differences
    // from the golden text are the keys added here.
    auto tree = nlohmann::ordered_json::parse(Golden("realistic.json"));
    // One unknown key goes into the root and one into an entry of each sub-record, as deep as a
    // single inventory item. Each level has to carry its own unknown keys, so a record that
    // dropped them would show up here.
    tree["cloudSave"] = {{"slot", 2}};
    tree["currencySave"]["currency"][0]["cap"] = 99999;
    tree["inventorySave"]["itemSets"][0]["items"][0]["favourite"] = true;
    tree["achievements"]["achievementSaveObjects"][0]["icon"] = "star";
    const std::string newer = tree.dump();
    FullSave save = engine::json::FromJsonText<FullSave>(newer);
    // Plain nlohmann::json sorts object keys, so an unknown key written back in another place
    // still compares equal. The order inside arrays still counts.
    const auto rewritten = nlohmann::json::parse(engine::json::ToJsonText(save));
    EXPECT_EQ(rewritten, nlohmann::json::parse(newer));
}

// The engines are locals of the tests, so the save environment and the asset folder, being fixture
// members, outlive them and are still there while an engine shuts down.
class MetaRunsTest : public ::testing::Test {
  protected:
    testing_support::SaveEnvironment env;
    testsupport::TempFolder assets;

    void Prepare(engine::Engine& e) {
        e.Service<engine::Resources>().SetRoot(assets.Path());
        // A fixed clock makes time checks repeatable across runs: the ad timestamp 1,700,001,800
        // used below is always 1800 s ahead of it.
        e.Service<ZUM::Utils::WallClock>().now = [] {
            return std::chrono::system_clock::time_point{std::chrono::seconds{1'700'000'000}};
        };
        engine::GameObject& m = e.GetScene().CreateObject("MainManager");
        // The scene is loaded before the managers are added, and LoadSaveData is called after the
        // last of them, so that all of them exist when the save is read.
        e.GetScene().Load();
        m.AddComponent<ZUM::Managers::EventManager>();
        m.AddComponent<ZUM::Managers::ProjectSaveManager>();
        m.AddComponent<ZUM::Managers::AchievementManager>();
        m.AddComponent<ZUM::Managers::CurrencyManager>();
        m.AddComponent<ZUM::Managers::InventoryManager>();
        ZUM::Managers::ProjectSaveManager::Current()->LoadSaveData();
    }
    // Has to be called before Prepare for the managers to find the file at start-up. The asset
    // folder holds nothing but what a test writes.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((assets.Path() / path).parent_path());
        testsupport::WriteFile(assets.Path() / path, text);
    }
};

TEST_F(MetaRunsTest, ProgressOfOneRunIsThereInTheNext) {
    Write("Content/InventoryContentData.json",
          metatest::InventoryContent({{"free", 1, true}, {"two", 2, false}, {"one", 1, false}}));
    // With a desiredCount of 2, the single GameFinished event below leaves this achievement
    // unfinished, with collected at 1.
    Write("Achievements/achievements_en-US.txt",
          ZUM::Saves::FileSerializer::PrepareText(
              R"({"achievementSaveObjects":[{"id":1,"interpreterType":0,"name":"n",)"
              R"("desiredCount":2,"desiredMetaEventType":0}]})"));
    {
        // The block ends this engine before the file is read and the next engine starts, so the
        // second run has to take its progress from the save.
        engine::Engine first;
        Prepare(first);
        ZUM::Managers::CurrencyManager::Instance()->CurrencyAdd(Currency::SoftCurrency, 123);
        auto& inventory = *ZUM::Managers::InventoryManager::Instance();
        inventory.GetItemSetSave(ItemSets::splashes)->GetItemSave("two")->UnlockPart();
        inventory.GetItemSetSave(ItemSets::splashes)->SetNextAdReadyTimestamp(1'700'001'800);
        ZUM::Managers::EventManager::TriggerEvent(
            "MetaEvent",
            ZUM::Achievements::MetaEvent(ZUM::Achievements::MetaEventType::GameFinished));
    }
    // Read gives back plain JSON text, so the keys can be looked for as they stand.
    const std::string json = ZUM::Saves::FileSerializer("GAMESAVE.json", "").Read();
    // These are matched as text, so they also fix the key order and the lack of spaces. The first
    // closes its array after one entry, which shows that no other currency was saved.
    for (const char* key :
         {R"("currencySave":{"currency":[{"id":"SoftCurrency","value":123}]})",
          R"({"id":"splashes","selectedItemId":"free","nextAdReadyTimestamp":1700001800,"items":[)",
          R"({"id":"two","collected":1,"unlockTime":-1,"claimed":false})",
          R"("achievements":{"achievementSaveObjects":[{"id":1,)"})
        EXPECT_NE(json.find(key), std::string::npos) << key << "\n in " << json;
    {
        engine::Engine second;
        Prepare(second);
        EXPECT_EQ(ZUM::Managers::CurrencyManager::Instance()->CurrencyGet(Currency::SoftCurrency),
                  123);
        auto& inventory = *ZUM::Managers::InventoryManager::Instance();
        EXPECT_EQ(
            inventory.GetItemSetSave(ItemSets::splashes)->GetItemSave("two")->CollectedCount(), 1);
        // The stored timestamp is still 1800 s ahead of the fixed clock, so the ad is not ready in
        // this run either.
        EXPECT_FALSE(inventory.GetItemSetSave(ItemSets::splashes)->NextAdReady());
        // Neither run selects a splash: "free" was already the selectedItemId in the saved text.
        EXPECT_EQ(inventory.SelectedSplash().data->id, "free");
        EXPECT_EQ(ZUM::Managers::AchievementManager::GetAchievementById(1)->collected, 1);
    }
}

}  // namespace

namespace {

// Two runs of start-up and quit over a save written by a newer build: nothing of
// it is lost, neither in the file nor in its backup.
TEST_F(MetaRunsTest, StartUpAndQuitKeepEveryKeyOfANewerSave) {
    auto tree = nlohmann::ordered_json::parse(Golden("realistic.json"));
    tree["cloudSave"] = {{"slot", 2}};
    tree["inventorySave"]["itemSets"][0]["items"][0]["favourite"] = true;
    // Written before any engine exists, so the first run finds it as an ordinary save at start-up.
    testsupport::WriteFile(env.SaveFile(), ZUM::Saves::FileSerializer::PrepareText(tree.dump()));
    // The second run starts from what the first one wrote, so a key has to survive being read and
    // written twice.
    for (int run = 0; run < 2; ++run) {
        engine::Engine e;
        Prepare(e);
        ZUM::Managers::ProjectSaveManager::Current()->SaveLocal();
        // Gives the run about 0.22 s of frames after SaveLocal before the engine is destroyed at
        // the end of the loop body.
        for (int i = 0; i < 13; ++i) e.RunFrame(1.0 / 60.0);
    }
    // The backup is held to the same checks as the save, since a key missing there would be lost
    // once the backup is used.
    for (const auto& file : {env.SaveFile(), env.BackupFile()}) {
        const auto back = nlohmann::json::parse(ZUM::Saves::FileSerializer::AtPath(file).Read());
        EXPECT_EQ(back["cloudSave"]["slot"], 2) << file;
        EXPECT_EQ(back["inventorySave"]["itemSets"][0]["items"][0]["favourite"], true) << file;
        // This test writes no achievements asset, so the saved entries have to stay although no
        // asset lists them.
        EXPECT_EQ(back["achievements"]["achievementSaveObjects"].size(),
                  tree["achievements"]["achievementSaveObjects"].size());
    }
}

}  // namespace
