// Achievements: events on the bus, the interpreter's conditions, sorting,
// export and merge, and the definitions resource at each load.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "meta/MetaTestSupport.h"
#include "meta/achievements/AchievementInterpreter.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using ZUM::Achievements::AchievementInterpreter;
using ZUM::Achievements::AchievementInterpreterType;
using ZUM::Achievements::GameplayEvent;
using ZUM::Achievements::GameplayEventType;
using ZUM::Achievements::MetaEvent;
using ZUM::Achievements::MetaEventType;
using ZUM::Managers::AchievementManager;
using ZUM::Managers::EventManager;
using ZUM::Saves::AchievementSaveObject;

// Builds a record by naming only the fields a test varies, so the rest, such as progress and claim
// state, keep their defaults. Condition names and values are parallel lists: the value at an index
// belongs to the name at that index. Id 5 gives the name "a5" and the description "d5".
AchievementSaveObject Definition(int id, AchievementInterpreterType type, int desired,
                                 std::vector<std::string> names = {},
                                 std::vector<std::string> values = {},
                                 MetaEventType meta = MetaEventType::GameFinished) {
    return AchievementSaveObject({.id = id,
                                  .interpreterType = type,
                                  .name = "a" + std::to_string(id),
                                  .description = "d" + std::to_string(id),
                                  .desiredCount = desired,
                                  .desiredMetaEventType = meta,
                                  .checkParamsNames = std::move(names),
                                  .checkParamsValues = std::move(values)});
}

/// One definitions resource: a counting one (3 finished games), a check-value one (score).
constexpr const char* DEFINITIONS = R"({"achievementSaveObjects":[
  {"id":1,"interpreterType":0,"name":"Three","description":"three games","quality":0,
   "hidden":false,"desiredCount":3,"desiredMetaEventType":1,"desiredGameplayEventTypes":[1],
   "collected":0,"prize":{"items":[{"name":"SoftCurrency","amount":10}]},"claimed":false,
   "checkParamsNames":[],"checkParamsValues":[],"claimedTime":-1},
  {"id":2,"interpreterType":2,"name":"Score","description":"score 50","quality":2,
   "hidden":false,"desiredCount":50,"desiredMetaEventType":1,"desiredGameplayEventTypes":[],
   "collected":0,"prize":{"items":[]},"claimed":false,
   "checkParamsNames":["toCount","mode"],"checkParamsValues":["score",""],"claimedTime":-1}]})";

class AchievementTest : public metatest::MetaFixture {
  protected:
    // The order matters: the definitions are read when the save data loads, so the resource has to
    // be written first, and Saves() dereferences the current save manager, which exists only once
    // AddManagers has run.
    void Load() {
        SetAchievementResource(DEFINITIONS);
        AddManagers();
        Saves().LoadSaveData();
    }
    // Goes through the event bus rather than calling the interpreter, so an exception thrown while
    // the event is handled comes back to the test that sent it.
    static void Finished(std::map<std::string, std::string, std::less<>> meta = {}) {
        EventManager::TriggerEvent("MetaEvent",
                                   MetaEvent(MetaEventType::GameFinished, std::move(meta)));
    }
    // Dereferences the lookup result unchecked, so the id must be among the loaded definitions.
    // The reference is to the manager's own record: a test that writes to it changes what is later
    // saved, exported or merged.
    AchievementSaveObject& Get(int id) { return *AchievementManager::GetAchievementById(id); }
};

TEST_F(AchievementTest, ACountingOneIsDoneOnTheThirdMatchingEventWithOneReport) {
    Load();
    Finished();
    Finished();
    EXPECT_TRUE(Sent("ev_achievement").empty());
    // Capturing starts after two of the three needed events, so the completion message counted
    // below can only come from the third.
    LogCapture log;
    Finished();
    EXPECT_TRUE(Get(1).Done());
    ASSERT_EQ(Sent("ev_achievement").size(), 1u);
    EXPECT_EQ(Param(Sent("ev_achievement")[0], "achievementID"), "1");
    EXPECT_EQ(Param(Sent("ev_achievement")[0], "achievementsUnlocked"), "1");
    EXPECT_EQ(log.Count(LogLevel::Debug, "achievement Three is completed"), 1);
    // Record 1 would count both of these events if it were unfinished, but it is already at 3 of
    // 3. Its count must stay at 3 and no second report may go out.
    Finished();
    EventManager::TriggerEvent("GameplayEvent", GameplayEvent(GameplayEventType::BulletBounced));
    EXPECT_EQ(Get(1).collected, 3);
    EXPECT_EQ(Sent("ev_achievement").size(), 1u);
    EXPECT_TRUE(Saves().SaveScheduled());
}

// The number in the event replaces the stored one instead of being added: 12 is followed by 7, not
// 19, and an empty score gives 0. A score of 50 reaches the goal, after which 80 no longer changes
// the record.
TEST_F(AchievementTest, ACheckValueOneTakesEachEventsNumberUntilDone) {
    Load();
    for (const auto& [score, expected] : std::vector<std::pair<std::string, int>>{
             {"12", 12}, {"7", 7}, {"", 0}, {"50", 50}, {"80", 50}}) {
        // The unparsable score has to be sent before the 50, while record 2 is still unfinished,
        // because a finished record takes no further numbers.
        if (score == "50") {
            EXPECT_THROW(Finished({{"score", "lots"}}), std::invalid_argument);
        }
        Finished({{"score", score}});
        EXPECT_EQ(Get(2).collected, expected) << score;
    }
}

TEST_F(AchievementTest, GameplayEventsCountOnlyTheirTypesAndSendNothing) {
    Load();
    // Of these two events only BulletBounced is a type that record 1 lists, so its count ends at 1
    // rather than 2. That is short of the 3 needed, hence no report.
    EventManager::TriggerEvent("GameplayEvent", GameplayEvent(GameplayEventType::OverdriveUsed));
    EventManager::TriggerEvent("GameplayEvent", GameplayEvent(GameplayEventType::BulletBounced));
    EXPECT_EQ(Get(1).collected, 1);
    EXPECT_TRUE(Sent("ev_achievement").empty());
    // A payload of the wrong class under a known event name is refused with an exception, not
    // silently dropped.
    EXPECT_THROW(EventManager::TriggerEvent("GameplayEvent", MetaEvent(MetaEventType::Any)),
                 std::invalid_argument);
    EXPECT_EQ(GameplayEvent(GameplayEventType::OverdriveUsed).ToString(), "type: OverdriveUsed");
}

// A non-empty condition needs an equal "mode" in the event, so a missing one does not count. An
// empty condition accepts every case here, including an event without "mode".
TEST(AchievementInterpreter, ModeConditions) {
    struct Case {
        std::string condition;
        std::optional<std::string> mode;  // none: no "mode" metadata
        bool counts;
    };
    const std::vector<Case> cases = {
        {"2", "2", true}, {"2", "3", false},        {"2", std::nullopt, false},
        {"", "3", true},  {"", std::nullopt, true},
    };
    for (const Case& c : cases) {
        // The goal of 10 keeps a single event from finishing the record. With Any as the desired
        // type, the GameFinished event below still matches.
        auto a = Definition(5, AchievementInterpreterType::counting, 10, {"mode"}, {c.condition},
                            MetaEventType::Any);
        std::map<std::string, std::string, std::less<>> meta;
        if (c.mode) meta["mode"] = *c.mode;
        AchievementInterpreter::ProcessCountingMetaAchievement(
            a, MetaEvent(MetaEventType::GameFinished, meta));
        EXPECT_EQ(a.collected, c.counts ? 1 : 0)
            << c.condition << " vs " << c.mode.value_or("none");
    }
}

// An unknown condition name blocks the count and logs an error, but does not throw.
TEST(AchievementInterpreter, UnknownConditionsFailWithAnErrorAndToCountCounts) {
    LogCapture log;
    auto odd = Definition(6, AchievementInterpreterType::counting, 10, {"colour"}, {"red"});
    AchievementInterpreter::ProcessCountingMetaAchievement(odd,
                                                           MetaEvent(MetaEventType::GameFinished));
    EXPECT_EQ(odd.collected, 0);
    EXPECT_EQ(
        log.Count(LogLevel::Error, "One of achievement's checkParam has unknown name: colour"), 1);
    // "toCount" is not a filter: its value names the metadata entry whose number is added, so one
    // event with hits of 12 raises the count by 12 instead of 1.
    auto hits = Definition(7, AchievementInterpreterType::counting, 100, {"toCount"}, {"hits"});
    AchievementInterpreter::ProcessCountingMetaAchievement(
        hits, MetaEvent(MetaEventType::GameFinished, {{"hits", "12"}}));
    AchievementInterpreter::ProcessCountingMetaAchievement(hits, MetaEvent(MetaEventType::Any));
    EXPECT_EQ(hits.collected, 12);  // the Any event is not the desired type
    // A check-value record without "toCount" has no entry to read its number from, and this throws
    // instead of counting as 0.
    auto noKey = Definition(8, AchievementInterpreterType::checkValue, 5);
    EXPECT_THROW(AchievementInterpreter::ProcessCheckValueMetaAchievement(
                     noKey, MetaEvent(MetaEventType::GameFinished)),
                 std::invalid_argument);
}

// The records go in shuffled. Record 7 is complete but unclaimed (3 of 3) and leads, 2 and 5 are
// under way with 2 and 1, 9 has no progress, and the claimed 1 comes last.
TEST_F(AchievementTest, SortingGroupsClaimableInProgressUntouchedThenClaimed) {
    AddManagers();
    auto& list = AchievementManager::GetAchievements();
    auto make = [&](int id, int collected, bool claimed, std::int64_t claimedTime = -1) {
        auto a = Definition(id, AchievementInterpreterType::counting, 3);
        a.collected = collected;
        a.claimed = claimed;
        a.claimedTime = claimedTime;
        list.push_back(a);
    };
    make(9, 0, false);
    make(5, 1, false);
    make(1, 3, true, 100);
    make(7, 3, false);
    make(2, 2, false);
    Achievements().SortAchievementIds();
    EXPECT_EQ(Achievements().SortedAchievementIds(), (std::vector<std::int32_t>{7, 2, 5, 9, 1}));
}

// Record 2 has no progress and is left out of the export, and no definition fields such as name or
// goal are written.
TEST_F(AchievementTest, ExportHoldsProgressOnlyAndMergeKeepsTheBetterWithMergeSave) {
    Load();
    Get(1).collected = 4;
    EXPECT_EQ(AchievementManager::AchievementsSaveToJSON(),
              R"({"achievementSaveObjects":[{"id":1,"collected":4,"claimed":false}]})");
    const std::string imported =
        R"({"achievementSaveObjects":[{"id":1,"collected":2,"claimed":true},{"id":2,"collected":9,"claimed":false}]})";
    // Merging works field by field: record 1 keeps its own 4 over the imported 2 yet takes over
    // the imported claim, while record 2 rises from 0 to 9.
    AchievementManager::AchievementsMergeFromJSON(imported, true);
    EXPECT_EQ(Get(1).collected, 4);
    EXPECT_TRUE(Get(1).claimed);
    EXPECT_EQ(Get(2).collected, 9);
    // Set by hand so that the next import, which has false here, shows that without merging the
    // imported values replace the current ones even when they are worse: record 1 drops from 4 to
    // 2.
    Get(2).claimed = true;
    AchievementManager::AchievementsMergeFromJSON(imported, false);
    EXPECT_EQ(Get(1).collected, 2);
    EXPECT_FALSE(Get(2).claimed);
    // Text of nothing but white space is ignored; it neither fails nor resets progress.
    AchievementManager::AchievementsMergeFromJSON("  \n", false);
    EXPECT_EQ(Get(1).collected, 2);
}

TEST_F(AchievementTest, EachLoadTakesTheDefinitionsAndCarriesProgressOverById) {
    Load();
    Get(1).collected = 2;
    Get(1).claimed = true;
    Get(1).claimedTime = 55;
    Get(2).collected = 30;
    Saves().SaveLocal();
    Frames(13);
    // The new definitions give record 1 another name and goal and omit its claim time. After the
    // load the collected 2 and the claim are back, but the time is -1, not the 55 set above.
    SetAchievementResource(
        R"({"achievementSaveObjects":[{"id":1,"name":"Renamed","desiredCount":5}]})");
    LogCapture log;
    Saves().LoadSaveData();
    ASSERT_EQ(AchievementManager::GetAchievements().size(), 1u);  // id 2 is no longer defined
    EXPECT_EQ(Get(1).name, "Renamed");
    EXPECT_EQ(Get(1).collected, 2);
    EXPECT_TRUE(Get(1).claimed);
    EXPECT_EQ(Get(1).claimedTime, -1);
    EXPECT_EQ(log.Count(LogLevel::Debug, "Achievements loaded"), 1);
}

// Each fault strikes between a good save and a second load. That load must warn once, skip its
// success message and still leave both records, with record 1 at 2.
TEST_F(AchievementTest, AMissingOrDamagedResourceWarnsOnceAndKeepsProgress) {
    const std::vector<std::pair<std::string, std::function<void()>>> faults = {
        {"missing",
         [&] { std::filesystem::remove(assets.Path() / "Achievements/achievements_en-US.txt"); }},
        {"bad hash",
         [&] {
             WriteAsset("Achievements/achievements_en-US.txt",
                        "0000000000000000000000000000000000000000\nAAAA\n");
         }},
        {"not a record", [&] { SetAchievementResource(R"({"achievementSaveObjects":{}})"); }},
        {"empty", [&] { WriteAsset("Achievements/achievements_en-US.txt", ""); }},
    };
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        // Writes the intact resource again, which undoes the fault of the previous case.
        Load();
        Get(1).collected = 2;
        Saves().SaveLocal();
        Frames(13);
        fault();
        // Created after the first load and the fault, so that the counts below cover the second
        // load alone.
        LogCapture log;
        Saves().LoadSaveData();
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_EQ(log.Count(LogLevel::Debug, "Achievements loaded"), 0);
        ASSERT_EQ(AchievementManager::GetAchievements().size(), 2u);
        EXPECT_EQ(Get(1).collected, 2);
        // Also deletes the save and backup files; otherwise the next case would start from this
        // one's progress.
        RemoveManagers();
    }
}

TEST_F(AchievementTest, LogAchievementsListsEveryOne) {
    Load();
    // Capturing starts after loading, since the load logs messages of its own and exactly one
    // entry is expected.
    LogCapture log;
    Achievements().LogAchievements();
    // One entry (the log shows its line feeds escaped).
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Entries()[0].message.starts_with("Achievements (2):"));
    // Fields are separated by tabs, and progress reads as collected/goal, here still 0 of 3.
    EXPECT_TRUE(log.Contains("id: 1\tdescription: three games\tcollected: 0/3"));
    EXPECT_TRUE(log.Contains("id: 2\tdescription: score 50\tcollected: 0/50"));
}

}  // namespace
