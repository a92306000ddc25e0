/*
 * Drives whole engine frames and checks what runs in them and in which order. Recorder components,
 * a module and routines append short strings to one shared journal, Frames(n) advances the engine,
 * and the tests then compare, search or count the entries, or read the engine's clock. Settings
 * such as the step length and time scale are changed between runs of frames, so each expectation
 * depends on the values set just before it.
 */
#include <gtest/gtest.h>

#include "support/HookRecorder.h"

using testing_support::EngineTest;
using testing_support::Journal;

namespace {

// Records the module phases into the same journal as the components.
class RecordingModule : public engine::EngineModule {
  public:
    explicit RecordingModule(Journal& j) : journal(j) {}
    Journal& journal;
    void SampleInput(engine::Engine&) override { journal.push_back("input"); }
    void PhysicsStep(engine::Engine&, float) override { journal.push_back("simulate"); }
    void UiPointerEvents(engine::Engine&) override { journal.push_back("ui"); }
    void Render(engine::Engine&) override { journal.push_back("render"); }
};

class Steps : public engine::Component {
    VANTLE_COMPONENT(Steps)
  public:
    Journal* journal = nullptr;
    // Each pass waits before it records, so StartRoutine itself leaves no entry; the first appears
    // when the engine resumes the routine. The journal pointer must be set by then. Any kind other
    // than EndOfFrame waits for the next frame.
    engine::Routine Loop(engine::RoutineWait::Kind kind) {
        for (;;) {
            if (kind == engine::RoutineWait::Kind::EndOfFrame) {
                co_await engine::EndOfFrame{};
                journal->push_back("end-of-frame routine");
            } else {
                co_await engine::NextFrame{};
                journal->push_back("frame routine");
            }
        }
    }
};

class FrameLoopTest : public EngineTest {};

TEST_F(FrameLoopTest, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    Journal& j = journal;
    RecordingModule module(j);
    engine.AddModule(module);
    engine.Settings().fixedDeltaTime = 1.0f / 60;  // exactly one step per frame
    auto& o = scene.CreateObject("O");
    AddRecorder(o, j, "R");
    auto& s = o.AddComponent<Steps>();
    s.journal = &j;
    scene.Load();
    s.StartRoutine(s.Loop(engine::RoutineWait::Kind::NextFrame));
    s.StartRoutine(s.Loop(engine::RoutineWait::Kind::EndOfFrame));
    auto& doomed = scene.CreateObject("doomed");
    // Destroying the object from its own frame hook puts D.deactivated and D.destroyed straight
    // after D.frame, ahead of the routines and the render.
    AddRecorder(doomed, j, "D", [&](testing_support::Recorder&, const std::string& hook) {
        if (hook == "frame") scene.Destroy(doomed);
    });
    // Drops the created and activated entries, so the comparison covers exactly one frame.
    j.clear();
    Frames(1);
    EXPECT_EQ(j, (Journal{"input", "R.start", "D.start", "R.step", "D.step", "simulate", "ui",
                          "R.frame", "D.frame", "D.deactivated", "D.destroyed", "frame routine",
                          "render", "end-of-frame routine"}));
}

// A module whose simulation throws something that is not a std::exception.
class ThrowingPhysicsModule : public RecordingModule {
  public:
    using RecordingModule::RecordingModule;
    // An int carries no message, so the log line can only say "unknown exception".
    void PhysicsStep(engine::Engine&, float) override { throw 42; }
};

TEST_F(FrameLoopTest, AThrowFromThePhysicsStepIsLoggedAndTheFrameGoesOn) {
    Journal& j = journal;
    ThrowingPhysicsModule module(j);
    engine.AddModule(module);
    engine.Settings().fixedDeltaTime = 1.0f / 60;
    scene.Load();
    engine::LogCapture log;
    Frames(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "Physics step: unknown exception"), 2);
    EXPECT_EQ(std::count(j.begin(), j.end(), "render"), 2);
}

// 60 frames of 1/60 s make one second, which holds 1 / 0.02 = 50 steps. Time scale 0 and step
// length 0 must each give no steps at all.
TEST_F(FrameLoopTest, PhysicsStepsFollowTheAccumulatorAndStopAtTimeScaleOrStepZero) {
    Journal& j = journal;
    auto& o = scene.CreateObject("O");
    AddRecorder(o, j, "R");
    scene.Load();
    auto steps = [&] { return std::count(j.begin(), j.end(), "R.step"); };
    Frames(60);  // one second at the default 0.02 s step
    EXPECT_EQ(steps(), 50);
    j.clear();
    engine.Settings().timeScale = 0;
    Frames(60);
    EXPECT_EQ(steps(), 0);
    engine.Settings().timeScale = 1;
    engine.Settings().fixedDeltaTime = 0;
    Frames(60);
    EXPECT_EQ(steps(), 0);
    engine.Settings().fixedDeltaTime = 0.02f;
    // Uncapped, 5 s would hold 250 steps; five steps of 0.02 s mean only about 0.1 s was let in.
    Frames(1, 5.0);  // a long stall: catch-up is capped by the largest frame step
    EXPECT_EQ(steps(), 5);
}

TEST_F(FrameLoopTest, ClocksAdvanceScaledAndUnscaled) {
    scene.Load();
    engine.Settings().timeScale = 0.5f;
    Frames(60);
    EXPECT_NEAR(engine.Clock().time, 0.5, 1e-6);
    EXPECT_NEAR(engine.Clock().unscaledTime, 1.0, 1e-6);
    // The scaled length of the last frame: 1/60 s times 0.5.
    EXPECT_NEAR(engine.Clock().deltaTime, 1.0 / 120, 1e-7);
    EXPECT_EQ(engine.Clock().frameCount, 60u);
    engine.Settings().timeScale = 0;
    Frames(1);
    EXPECT_EQ(engine.Clock().deltaTime, 0.0f);
}

TEST_F(FrameLoopTest, ComponentsActivatedDuringAFrameStartBeforeTheirFirstStep) {
    Journal& j = journal;
    engine.Settings().fixedDeltaTime = 1.0f / 60;
    auto& spawner = scene.CreateObject("spawner");
    auto& late = scene.CreateObject("late");
    late.SetActive(false);
    AddRecorder(late, j, "L");
    AddRecorder(spawner, j, "S", [&](testing_support::Recorder&, const std::string& hook) {
        if (hook == "frame") late.SetActive(true);
    });
    scene.Load();
    // The activation happens in the first frame's frame hooks, after its physics step, so L can
    // only step in the second frame.
    Frames(2);
    // Index of the first matching entry, or the journal's size when there is none.
    auto first = [&](const std::string& s) { return std::find(j.begin(), j.end(), s) - j.begin(); };
    EXPECT_LT(first("L.start"), first("L.step"));
    EXPECT_LT(first("L.step"), first("L.frame"));
}

}  // namespace
