/*
 * Checks when component hooks run as objects are loaded, activated, disabled, destroyed or sent
 * messages. Recorders write each hook they receive into the fixture's journal, and the tests
 * compare it with the exact expected sequence, often before any frame has run, to show that a hook
 * ran inside the call that caused it. Later tests change the scene or throw from within a hook and
 * check that the remaining components still get theirs.
 */
#include <gtest/gtest.h>

#include "support/HookRecorder.h"

using testing_support::EngineTest;
using testing_support::Journal;

namespace {

class LifecycleTest : public EngineTest {};

// Nothing runs while the scene is being built. Load then goes parent before child and gives each
// component both created and activated before moving on to the next.
TEST_F(LifecycleTest, NoHookRunsUntilTheWholeSceneIsLoaded) {
    Journal& j = journal;
    auto& a = scene.CreateObject("A");
    AddRecorder(a, j, "A");
    auto& b = scene.CreateObject("B", &a);
    AddRecorder(b, j, "B");
    EXPECT_TRUE(j.empty());
    scene.Load();
    EXPECT_EQ(j, (Journal{"A.created", "A.activated", "B.created", "B.activated"}));
    Frames(1);
    // Every start of the first frame runs before any frame hook. A 1/60 s frame
    // holds no 0.02 s physics step yet.
    EXPECT_EQ(j, (Journal{"A.created", "A.activated", "B.created", "B.activated", "A.start",
                          "B.start", "A.frame", "B.frame"}));
}

TEST_F(LifecycleTest, AddingToAnActiveObjectRunsCreationAndActivationInsideTheAdd) {
    scene.Load();
    Journal& j = journal;
    auto& o = scene.CreateObject("O");
    AddRecorder(o, j, "R");
    EXPECT_EQ(j, (Journal{"R.created", "R.activated"}));
}

// Two frames pass with the object inactive and leave no entry, so even creation waits for the
// first activation. Switching off and on again adds only deactivated and activated, because
// created runs once per component.
TEST_F(LifecycleTest, InactiveObjectsGetCreationOnFirstActivation) {
    Journal& j = journal;
    auto& o = scene.CreateObject("O");
    o.SetActive(false);
    AddRecorder(o, j, "R");
    scene.Load();
    Frames(2);
    EXPECT_TRUE(j.empty());
    o.SetActive(true);
    EXPECT_EQ(j, (Journal{"R.created", "R.activated"}));
    Frames(1);
    EXPECT_EQ(j.back(), "R.frame");
    o.SetActive(false);
    o.SetActive(true);
    // Frame 3 of the run holds the first 0.02 s physics step.
    EXPECT_EQ(j, (Journal{"R.created", "R.activated", "R.start", "R.step", "R.frame",
                          "R.deactivated", "R.activated"}));
}

// The child keeps its own active flag; only its state in the hierarchy changes. Its hook has
// already run when SetActive on the parent returns.
TEST_F(LifecycleTest, DeactivatingAParentRunsTheSubtreesHooksBeforeReturning) {
    Journal& j = journal;
    auto& p = scene.CreateObject("P");
    auto& c = scene.CreateObject("C", &p);
    AddRecorder(c, j, "C");
    scene.Load();
    j.clear();
    p.SetActive(false);
    EXPECT_EQ(j, (Journal{"C.deactivated"}));
    EXPECT_TRUE(c.ActiveSelf());
    EXPECT_FALSE(c.ActiveInHierarchy());
}

TEST_F(LifecycleTest, DisablingAComponentCountsAsDeactivation) {
    Journal& j = journal;
    auto& o = scene.CreateObject("O");
    auto& r = AddRecorder(o, j, "R");
    scene.Load();
    Frames(1);
    j.clear();
    // The frame between the two calls must add nothing: a disabled component gets no start, step
    // or frame hook.
    r.SetEnabled(false);
    Frames(1);
    r.SetEnabled(true);
    EXPECT_EQ(j, (Journal{"R.deactivated", "R.activated"}));
}

TEST_F(LifecycleTest, DestroyReadsAsGoneAtOnceAndFreesAtTheFlush) {
    Journal& j = journal;
    auto& o = scene.CreateObject("O");
    AddRecorder(o, j, "R");
    scene.Load();
    engine::Ref<engine::GameObject> ref(o);
    // Both the deactivated and destroyed hooks run inside this call, and the Ref and the name
    // lookup stop finding the object at once, with no frame in between.
    scene.Destroy(o);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.Find("O"), nullptr);
    EXPECT_EQ(j, (Journal{"R.created", "R.activated", "R.deactivated", "R.destroyed"}));
    Frames(1);
    EXPECT_EQ(j.size(), 4u);  // no frame hook after destruction
}

// Half a second is 30 frames of 1/60 s. After 29 the object still lives, the 100 frames at scale 0
// add nothing, and two more bring the total to 31/60 s, just past the delay.
TEST_F(LifecycleTest, DelayedDestroyWaitsScaledSeconds) {
    auto& o = scene.CreateObject("O");
    scene.Load();
    engine::Ref<engine::GameObject> ref(o);
    scene.Destroy(o, 0.5f);
    Frames(29);
    EXPECT_TRUE(ref);
    engine.Settings().timeScale = 0;
    Frames(100);
    EXPECT_TRUE(ref) << "scaled time stands still at time scale 0";
    engine.Settings().timeScale = 1;
    Frames(2);
    EXPECT_FALSE(ref);
}

// A comes first in the walk, so its frame hook removes B and switches off C before their turn in
// the same frame. Neither may get a frame hook, although both were active when the frame began.
TEST_F(LifecycleTest, HooksMayDestroyAndDeactivateDuringAWalk) {
    Journal& j = journal;
    auto& a = scene.CreateObject("A");
    auto& b = scene.CreateObject("B");
    auto& c = scene.CreateObject("C");
    auto& ra = AddRecorder(a, j, "A");
    AddRecorder(b, j, "B");
    AddRecorder(c, j, "C");
    engine::Ref<engine::GameObject> bRef(b);  // never keep raw references across frames
    ra.onHook = [&, bRef](testing_support::Recorder&, const std::string& hook) {
        if (hook == "frame") {
            // In the second frame B is already gone; the Ref then tests false and the destroy is
            // skipped.
            if (bRef) scene.Destroy(*bRef);
            c.SetActive(false);
        }
    };
    scene.Load();
    Frames(1);
    Frames(1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "B.frame"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "C.frame"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "A.frame"), 2);
}

// Three frames give three log lines, so a component that throws is neither disabled nor removed
// and is called again in the next frame.
TEST_F(LifecycleTest, AHookThatThrowsIsLoggedAndTheLoopGoesOn) {
    Journal& j = journal;
    auto& o = scene.CreateObject("O");
    auto& r = AddRecorder(o, j, "R");
    r.onHook = [](testing_support::Recorder&, const std::string& hook) {
        if (hook == "frame") throw std::runtime_error("boom");
    };
    scene.Load();
    engine::LogCapture log;
    Frames(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "Recorder.OnFrame: boom"), 3);
}

// Anything thrown, not only a std::exception, stays inside the hook that threw it.
struct ThrownFromHook {
    // Compared with the name the Recorder passes to its callback. It also ends the generated test
    // name, so it must be unique and fit for an identifier.
    const char* hook;
    const char* logLine;
};

class HookThrowsAnythingTest : public LifecycleTest,
                               public ::testing::WithParamInterface<ThrownFromHook> {};

TEST_P(HookThrowsAnythingTest, ANonStandardThrowIsLoggedAndTheLoopGoesOn) {
    Journal& j = journal;
    // With the default 0.02 s step, three frames (0.05 s) would hold only two steps, and the
    // counts of 3 below would fail.
    engine.Settings().fixedDeltaTime = 1.0f / 60;  // one physics step per frame
    auto& o = scene.CreateObject("O");
    AddRecorder(
        o, j, "R",
        [hook = std::string(GetParam().hook)](testing_support::Recorder&, const std::string& h) {
            if (h == hook) throw 42;
        });
    // Added after the throwing recorder on the same object, so its hooks come later and show that
    // the walk continued past the throw.
    AddRecorder(o, j, "Next");
    scene.Load();
    engine::LogCapture log;
    Frames(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, GetParam().logLine), 3);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Next.frame"), 3);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Next.step"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Hooks, HookThrowsAnythingTest,
    ::testing::Values(ThrownFromHook{"frame", "Recorder.OnFrame: unknown exception"},
                      ThrownFromHook{"step", "Recorder.OnPhysicsStep: unknown exception"}),
    [](const auto& param) { return std::string(param.param.hook); });

// SendMessage returns how many components answered: both recorders for "ping", in the order they
// were added, and 0 without any entry for a name nobody knows.
TEST_F(LifecycleTest, MessagesReachEveryComponentThatAnswersThem) {
    Journal& j = journal;
    auto& o = scene.CreateObject("O");
    AddRecorder(o, j, "A");
    AddRecorder(o, j, "B");
    scene.Load();
    j.clear();
    EXPECT_EQ(o.SendMessage("ping"), 2);
    EXPECT_EQ(o.SendMessage("nobodyAnswers"), 0);
    EXPECT_EQ(j, (Journal{"A.ping", "B.ping"}));
}

}  // namespace
