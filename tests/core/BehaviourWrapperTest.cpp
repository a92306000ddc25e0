/*
 * Checks the named, delayed and repeating routines that a behaviour can start, and what stops
 * them. Named routines hold their id while they run, and a second start under the same id is
 * refused. Time is driven by whole frames of a sixtieth of a second, so 30 frames make half a
 * second. The counters passed by reference tell how often a routine or callback really ran.
 */
#include <gtest/gtest.h>

#include "core/BehaviourWrapper.h"
#include "support/HookRecorder.h"

using testing_support::EngineTest;

namespace {

// Smallest concrete behaviour: it counts AfterEnable calls, so tests can see when the base class
// invokes the hook.
class Wrapper : public ZUM::Managers::BehaviourWrapper {
    VANTLE_COMPONENT(Wrapper)
  public:
    int afterEnable = 0;
    void AfterEnable() override { ++afterEnable; }
};

// Counts its start, then waits the given number of frames. With 0 it ends in its first step
// without ever waiting. The counter is held by reference and must outlive the routine.
engine::Routine WaitFrames(int frames, int& ran) {
    ++ran;
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
}

class BehaviourWrapperTest : public EngineTest {
  protected:
    Wrapper* w = nullptr;
    void SetUp() override {
        w = &scene.CreateObject("w").AddComponent<Wrapper>();
        scene.Load();
    }
    void Run(int n) { EngineTest::Frames(n); }
};

TEST_F(BehaviourWrapperTest, ANamedRoutineRefusesTheIdUntilItEnds) {
    int a = 0, b = 0, c = 0;
    EXPECT_TRUE(w->TryStartCoroutine("animate", WaitFrames(3, a)));
    EXPECT_FALSE(w->TryStartCoroutine("animate", WaitFrames(3, b)));
    EXPECT_EQ(b, 0) << "the refused routine never runs";
    EXPECT_TRUE(w->IsCoroutineRunning("animate"));
    Run(3);
    EXPECT_FALSE(w->IsCoroutineRunning("animate")) << "the keeper frees the id";
    EXPECT_TRUE(w->TryStartCoroutine("animate", WaitFrames(1, c)));
    // Already 1 without another frame: TryStartCoroutine runs the routine up to its first wait
    // before it returns.
    EXPECT_EQ(c, 1);
}

TEST_F(BehaviourWrapperTest, ARoutineThatEndsInItsFirstStepLeavesTheIdFree) {
    int a = 0;
    EXPECT_TRUE(w->TryStartCoroutine("quick", WaitFrames(0, a)));
    EXPECT_FALSE(w->IsCoroutineRunning("quick"));
}

TEST_F(BehaviourWrapperTest, StoppingByIdEndsTheRoutineAndFreesTheId) {
    int a = 0;
    w->TryStartCoroutine("x", WaitFrames(100, a));
    w->TryStopCoroutine("x");
    EXPECT_FALSE(w->IsCoroutineRunning("x"));
    w->TryStopCoroutine("never-started");  // does nothing
    EXPECT_TRUE(w->TryStartCoroutine("x", WaitFrames(1, a)));
}

TEST_F(BehaviourWrapperTest, ReactivationClearsTheMapAndCallsAfterEnable) {
    int a = 0;
    w->TryStartCoroutine("animate", WaitFrames(100, a));
    w->StopAllRoutines();  // stopped "by other means": the id stays taken
    EXPECT_FALSE(w->TryStartCoroutine("animate", WaitFrames(1, a)));
    w->Object().SetActive(false);
    w->Object().SetActive(true);
    // Two calls: one when the scene loaded and one for the reactivation just above.
    EXPECT_EQ(w->afterEnable, 2);
    EXPECT_TRUE(w->TryStartCoroutine("animate", WaitFrames(1, a)));
}

TEST_F(BehaviourWrapperTest, StopAllRunningCoroutinesLogsEachNamedOneAndSparesDelayedCalls) {
    int a = 0, fired = 0;
    w->TryStartCoroutine("one", WaitFrames(100, a));
    w->TryStartCoroutine("two", WaitFrames(100, a));
    w->StartDelayedCoroutine([&] { ++fired; }, 0.1f, false);
    engine::LogCapture log;
    // Stops the two named routines and logs a line for each. The delayed call has no id and goes
    // on: 0.1 seconds are 6 frames, well within the 10 run below.
    w->StopAllRunningCoroutines();
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "Stop cId: "), 2);
    EXPECT_FALSE(w->IsCoroutineRunning("one"));
    Run(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(BehaviourWrapperTest, DelayedCallsInScaledAndUnscaledTimeAtTimeScaleZero) {
    int scaled = 0, unscaled = 0;
    engine.Settings().timeScale = 0;
    w->StartDelayedCoroutine([&] { ++scaled; }, 0.5f, false);
    w->StartDelayedCoroutine([&] { ++unscaled; }, 0.5f, true);
    Run(29);
    EXPECT_EQ(unscaled, 0);
    Run(1);
    EXPECT_EQ(unscaled, 1) << "half a second of real time";
    Run(300);
    EXPECT_EQ(scaled, 0) << "game time stands still";
    engine.Settings().timeScale = 1;
    // The scaled delay starts from zero here: the 300 frames at time scale 0 added nothing, so it
    // needs its full 0.5 seconds, or 30 frames.
    Run(30);
    EXPECT_EQ(scaled, 1);
}

TEST_F(BehaviourWrapperTest, RepeatingCallsComeEveryIntervalUntilStopped) {
    int calls = 0;
    auto h = w->StartRepeatingCoroutine([&] { ++calls; }, 2.0f);
    // Two seconds are 120 frames, so one frame earlier nothing has happened yet. The 240 frames
    // further down add the calls at frames 240 and 360, which makes three.
    Run(119);
    EXPECT_EQ(calls, 0);
    Run(1);
    EXPECT_EQ(calls, 1) << "first call one interval after the start";
    Run(240);
    EXPECT_EQ(calls, 3);
    w->StopCoroutineSafe(h);
    Run(240);
    EXPECT_EQ(calls, 3);
    engine::RoutineHandle empty;
    // A handle that never held a routine must be accepted and ignored.
    w->StopCoroutineSafe(empty);
}

TEST_F(BehaviourWrapperTest, RepeatingARoutineObjectRunsItOnceThenOnlyWaits) {
    int ran = 0;
    // A routine object can run through just once, unlike a callback. Of the ten or so intervals in
    // 60 frames, the first uses it up and the rest find nothing to run.
    w->StartRepeatingCoroutine(WaitFrames(1, ran), 0.1f);
    Run(60);
    EXPECT_EQ(ran, 1);
}

TEST_F(BehaviourWrapperTest, DeactivationEndsNamedDelayedAndRepeatingRoutines) {
    int a = 0, fired = 0;
    w->TryStartCoroutine("n", WaitFrames(100, a));
    w->StartDelayedCoroutine([&] { ++fired; }, 0.1f, true);
    w->StartRepeatingCoroutine([&] { ++fired; }, 0.1f);
    w->Object().SetActive(false);
    // Counted across the whole engine and before another frame runs, so the routines end at the
    // deactivation itself. Reactivating does not bring them back.
    EXPECT_EQ(engine.Routines().LiveCount(), 0u);
    w->Object().SetActive(true);
    Run(30);
    EXPECT_EQ(fired, 0);
}

TEST_F(BehaviourWrapperTest, ClipLengthDelayUsesTheFirstClipOfThatName) {
    auto& animator = w->Object().AddComponent<engine::Animator>();
    // Both clips share a name. The call after 30 frames proves that the 0.5 second clip was used,
    // as the second would need 120 frames.
    animator.clips = {{"open", 0.5f}, {"open", 2.0f}};
    int fired = 0;
    w->InvokeActionDelayedByAnimationClipLength(
        animator, "open", [&] { ++fired; }, false);
    Run(30);
    EXPECT_EQ(fired, 1);
    engine::LogCapture log;
    // Without a clip of that name there is no length to wait for, so the action is dropped with
    // one warning instead of running at once.
    w->InvokeActionDelayedByAnimationClipLength(
        animator, "missing", [&] { ++fired; }, false);
    Run(300);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
