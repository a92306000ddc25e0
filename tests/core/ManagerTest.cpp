/*
 * Runs manager components in a real scene and checks what the static Instance and Prepared calls
 * answer when a manager is read early, is absent, is duplicated or has been destroyed. A counter
 * raised in the Prepare hook shows whether preparation ran more than once. The last test changes
 * the engine's time settings through TimeManager and expects a pause and a resume to give back the
 * exact starting values.
 */
#include <gtest/gtest.h>

#include "core/Manager.h"
#include "core/TimeManager.h"
#include "support/HookRecorder.h"

using testing_support::EngineTest;

namespace {

class CountingManager : public ZUM::Managers::Manager<CountingManager> {
    VANTLE_COMPONENT(CountingManager)
  public:
    int prepared = 0;

  protected:
    // Counts calls instead of setting a flag, so a second preparation would show up as 2.
    void Prepare() override { ++prepared; }
};

class ReadsOtherManager : public engine::Component {
    VANTLE_COMPONENT(ReadsOtherManager)
  public:
    CountingManager* seen = nullptr;
    // Reads from the creation hook, so seen keeps the answer given at that moment and not one from
    // after the load.
    void OnCreated() override { seen = CountingManager::Instance(); }
};

class ManagerTest : public EngineTest {};

TEST_F(ManagerTest, InstanceBeforeTheCreationHookPreparesOnceAtThatRead) {
    // The reader's object comes first, so its creation hook runs before the manager's.
    scene.CreateObject("reader").AddComponent<ReadsOtherManager>();
    auto& m = scene.CreateObject("manager").AddComponent<CountingManager>();
    scene.Load();
    EXPECT_EQ(scene.Find("reader")->GetComponent<ReadsOtherManager>()->seen, &m);
    EXPECT_EQ(m.prepared, 1);
    EXPECT_TRUE(CountingManager::Prepared());
}

TEST_F(ManagerTest, MissingManagerLogsOnEveryReadAndYieldsNone) {
    scene.Load();
    engine::LogCapture log;
    EXPECT_FALSE(CountingManager::Prepared());
    EXPECT_EQ(CountingManager::Instance(), nullptr);
    // Read twice because the error is logged per read: two Instance calls give the count of 2
    // below, and Prepared adds nothing to it.
    EXPECT_EQ(CountingManager::Instance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No CountingManager found"), 2);
    EXPECT_TRUE(log.Contains("one active component of type CountingManager must be present"));
}

TEST_F(ManagerTest, ADuplicateDestroysItsWholeObjectAndLeavesTheFirst) {
    auto& first = scene.CreateObject("first").AddComponent<CountingManager>();
    scene.Load();
    engine::LogCapture log;
    auto& dupObject = scene.CreateObject("second");
    // Taken before the manager is added, because that call destroys the object. The Ref then tests
    // false instead of dangling.
    engine::Ref<engine::GameObject> dup(dupObject);
    dupObject.AddComponent<CountingManager>();
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error, "Duplicate manager CountingManager - Destroy action"),
        1);
    EXPECT_FALSE(dup);
    EXPECT_EQ(CountingManager::Instance(), &first);
    EXPECT_EQ(first.prepared, 1);
}

TEST_F(ManagerTest, AManagerWhoseObjectIsDestroyedCountsAsNoneAndIsSearchedAgain) {
    auto& a = scene.CreateObject("a").AddComponent<CountingManager>();
    scene.Load();
    EXPECT_EQ(CountingManager::Instance(), &a);
    scene.Destroy(a.Object());
    EXPECT_FALSE(CountingManager::Prepared());
    auto& b = scene.CreateObject("b").AddComponent<CountingManager>();
    EXPECT_EQ(CountingManager::Instance(), &b);
    EXPECT_EQ(b.prepared, 1);
}

TEST_F(ManagerTest, TimeManagerPauseThenResumeRestoresTheStartUpValuesExactly) {
    // Set before the manager exists, so these are its start-up values. With 0.75 instead of 1, a
    // restored scale can be told from one simply set to the argument of UpdateTimeSettings(1).
    engine.Settings().timeScale = 0.75f;
    engine.Settings().fixedDeltaTime = 1.0f / 60;
    engine.Settings().maximumDeltaTime = 0.25f;
    auto& tm = scene.CreateObject("time").AddComponent<ZUM::Managers::TimeManager>();
    scene.Load();
    tm.UpdateTimeSettings(0);
    EXPECT_EQ(engine.Settings().timeScale, 0.0f);
    EXPECT_EQ(engine.Settings().fixedDeltaTime, 0.0f);
    Frames(10);
    EXPECT_EQ(engine.Clock().time, 0.0);
    tm.UpdateTimeSettings(1);
    EXPECT_EQ(engine.Settings().timeScale, 0.75f);
    EXPECT_EQ(engine.Settings().fixedDeltaTime, 1.0f / 60);
    EXPECT_EQ(engine.Settings().maximumDeltaTime, 0.25f);
}

}  // namespace
