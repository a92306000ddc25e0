/*
 * Tests coroutines that a component runs across frames: when their steps happen, how long each
 * wait lasts, how they nest, and what ends them. The routines count steps or log strings through
 * references to the test's locals, while the fixture supplies an active host in a loaded scene. A
 * test starts a routine on the host, advances frames and compares the count; the first step
 * already runs inside StartRoutine, so counts begin at 1. Stopping, deactivating or destroying the
 * host, and exceptions are each checked for leaving no further steps.
 */
#include <gtest/gtest.h>

#include "support/HookRecorder.h"

using testing_support::EngineTest;

namespace {

class Host : public engine::Component {
    VANTLE_COMPONENT(Host)
};

class RoutineTest : public EngineTest {
  protected:
    // Set by SetUp to a component on a scene object; not to be used once that object has been
    // destroyed.
    Host* host = nullptr;
    void SetUp() override {
        host = &scene.CreateObject("host").AddComponent<Host>();
        scene.Load();
    }
};

// Counts before it waits, so the counter equals one plus the number of resumes. It never ends by
// itself and keeps a reference to the counter, which must outlive every resume. Only the two timed
// kinds use the seconds.
engine::Routine Count(int& counter, engine::RoutineWait::Kind kind, float seconds = 0) {
    for (;;) {
        ++counter;
        switch (kind) {
            case engine::RoutineWait::Kind::ScaledSeconds:
                co_await engine::WaitSeconds{seconds};
                break;
            case engine::RoutineWait::Kind::UnscaledSeconds:
                co_await engine::WaitUnscaledSeconds{seconds};
                break;
            case engine::RoutineWait::Kind::EndOfFrame:
                co_await engine::EndOfFrame{};
                break;
            default:
                co_await engine::NextFrame{};
                break;
        }
    }
}

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    int n = 0;
    host->StartRoutine(Count(n, engine::RoutineWait::Kind::NextFrame));
    EXPECT_EQ(n, 1);
    Frames(3);
    EXPECT_EQ(n, 4);
}

// A wait of 0 s still gives up the frame instead of going on at once: 1 after the start, then one
// more per frame.
TEST_F(RoutineTest, ZeroSecondWaitLastsExactlyOneFrame) {
    int n = 0;
    host->StartRoutine(Count(n, engine::RoutineWait::Kind::ScaledSeconds, 0));
    Frames(1);
    EXPECT_EQ(n, 2);
    Frames(1);
    EXPECT_EQ(n, 3);
}

struct WaitCase {
    const char* name;
    engine::RoutineWait::Kind kind;
    float seconds;
    int framesAtScale1;  // frames until the second step at 60 fps
    // Whether another step comes within framesAtScale1 + 2 frames once the time scale is 0.
    bool runsAtScale0;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.name;
}

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

// For the half-second cases, 29 frames must leave the count at 1 and the 30th must make it 2. At
// scale 0 another 32 frames are enough for a second unscaled wait, while a scaled one never
// finishes. The cases of one frame begin with Frames(0), which checks the count straight after the
// start.
TEST_P(RoutineWaitTest, WaitsTheRightTimeAndOnlyUnscaledOnesRunAtTimeScaleZero) {
    const WaitCase& c = GetParam();
    int n = 0;
    host->StartRoutine(Count(n, c.kind, c.seconds));
    Frames(c.framesAtScale1 - 1);
    EXPECT_EQ(n, 1) << "too early";
    Frames(1);
    EXPECT_EQ(n, 2) << "on time";
    engine.Settings().timeScale = 0;
    Frames(c.framesAtScale1 + 2);
    EXPECT_EQ(n > 2, c.runsAtScale0);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(WaitCase{"scaled_half_second", engine::RoutineWait::Kind::ScaledSeconds, 0.5f,
                               30, false},
                      WaitCase{"unscaled_half_second", engine::RoutineWait::Kind::UnscaledSeconds,
                               0.5f, 30, true},
                      WaitCase{"next_frame", engine::RoutineWait::Kind::NextFrame, 0, 1, true},
                      WaitCase{"end_of_frame", engine::RoutineWait::Kind::EndOfFrame, 0, 1, true}),
    [](const auto& p) { return std::string(p.param.name); });

// Both parameters are references, so the condition sees later changes to the flag, and the
// caller's variables must live until the routine ends.
engine::Routine WaitForFlag(const bool& flag, int& after) {
    co_await engine::WaitUntil{[&] { return flag; }};
    ++after;
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
    bool flag = true;
    int after = 0;
    host->StartRoutine(WaitForFlag(flag, after));
    EXPECT_EQ(after, 0) << "never checked in the frame it began";
    Frames(1);
    EXPECT_EQ(after, 1);
}

engine::Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner-1");
    co_await engine::NextFrame{};
    log.push_back("inner-2");
}

// Takes the inner routine by value, so it lives in this coroutine's frame and goes when that frame
// is destroyed. The inner body does not begin until the first co_await.
engine::Routine Outer(std::vector<std::string>& log, engine::Routine inner) {
    log.push_back("outer-1");
    co_await inner;
    log.push_back("outer-2");
    co_await inner;  // already ended: goes on at once
    log.push_back("outer-3");
}

// The start runs both routines up to the inner wait. In the next frame the inner one ends, and the
// outer one passes its second co_await without waiting, so three entries arrive in a single frame.
TEST_F(RoutineTest, NestedRoutineRunsToItsEndThenTheParentGoesOnAtOnce) {
    std::vector<std::string> log;
    host->StartRoutine(Outer(log, Inner(log)));
    EXPECT_EQ(log, (std::vector<std::string>{"outer-1", "inner-1"}));
    Frames(1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"outer-1", "inner-1", "inner-2", "outer-2", "outer-3"}));
}

struct Probe {
    bool* destroyed;
    ~Probe() { *destroyed = true; }
};

// Loops forever, so the probe's destructor can run only when the coroutine itself is destroyed
// from outside.
engine::Routine HoldsProbe(bool& destroyed, int& steps) {
    Probe p{&destroyed};
    for (;;) {
        ++steps;
        co_await engine::NextFrame{};
    }
}

TEST_F(RoutineTest, StoppingTheOuterRoutineEndsTheNestedOneAndFreesItsLocals) {
    bool destroyed = false;
    int steps = 0;
    std::vector<std::string> log;
    auto h = host->StartRoutine(Outer(log, HoldsProbe(destroyed, steps)));
    Frames(2);
    EXPECT_EQ(steps, 3);
    // No frame runs between this and the check, so the nested routine's locals must be freed
    // inside Stop.
    h.Stop();
    EXPECT_TRUE(destroyed);
    Frames(2);
    EXPECT_EQ(steps, 3);
    h.Stop();  // stopping again is harmless
}

engine::Routine DeactivatesOwnHost(engine::GameObject& o, int& steps) {
    ++steps;
    co_await engine::NextFrame{};
    ++steps;
    o.SetActive(false);  // ends this routine; the step still finishes
    ++steps;
    co_await engine::NextFrame{};
    ++steps;
}

// One step at the start and two in the first frame make 3. The fourth increment lies behind a wait
// that never resumes, even after the host is active again.
TEST_F(RoutineTest, ARoutineThatDeactivatesItsHostFinishesTheStepAndIsNeverResumed) {
    int steps = 0;
    auto h = host->StartRoutine(DeactivatesOwnHost(host->Object(), steps));
    Frames(1);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(h.Running());
    host->Object().SetActive(true);
    Frames(3);
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, DestroyingTheHostEndsItsRoutinesAndHandlesStaySafe) {
    int n = 0;
    auto h = host->StartRoutine(Count(n, engine::RoutineWait::Kind::NextFrame));
    scene.Destroy(host->Object());
    Frames(3);
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(h.Running());
    h.Stop();
}

// Waits once first, so the throw comes while the engine resumes the routine and not inside
// StartRoutine.
engine::Routine StepThrowsAStandardException(int& after) {
    co_await engine::NextFrame{};
    throw std::runtime_error("bad step");
    ++after;
}

engine::Routine StepThrowsAnything(int& after) {
    co_await engine::NextFrame{};
    throw 42;
    ++after;
}

// Here the throw comes from the condition the engine polls, not from the routine's body, which is
// why the log line is worded differently.
engine::Routine WaitConditionThrowsAnything(int& after) {
    co_await engine::WaitUntil{[]() -> bool { throw 42; }};
    ++after;
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    struct Case {
        engine::Routine (*routine)(int& after);
        const char* logLine;
    } cases[] = {
        {StepThrowsAStandardException, "Routine on Host ended by an exception: bad step"},
        {StepThrowsAnything, "Routine on Host ended by an exception: unknown exception"},
        {WaitConditionThrowsAnything,
         "Routine on Host ended by its wait condition: unknown exception"},
    };
    for (const Case& c : cases) {
        int after = 0, other = 0;
        engine::LogCapture log;
        auto h = host->StartRoutine(c.routine(after));
        auto counting = host->StartRoutine(Count(other, engine::RoutineWait::Kind::NextFrame));
        Frames(3);
        // The host is shared by all cases, but the counter is local to this pass. Left running,
        // the routine would write through a dangling reference during the next case's frames.
        counting.Stop();
        EXPECT_FALSE(h.Running()) << c.logLine;
        EXPECT_EQ(after, 0) << c.logLine;
        EXPECT_EQ(other, 4) << c.logLine;
        EXPECT_EQ(log.Count(engine::LogLevel::Exception, c.logLine), 1);
    }
}

// A refused start does not run even the first step: the count stays 0 and the handle is empty.
TEST_F(RoutineTest, StartingOnAnInactiveHostIsRefusedWithAnError) {
    host->Object().SetActive(false);
    engine::LogCapture log;
    int n = 0;
    auto h = host->StartRoutine(Count(n, engine::RoutineWait::Kind::NextFrame));
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(h.Empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Routine not started"), 1);
}

TEST_F(RoutineTest, StartingOnADestroyedHostIsAProgrammerError) {
    std::string failure;
    // The handler records the message and returns, so the test can go on to check the empty
    // handle. The previous one must be put back before the test ends, because this lambda refers
    // to a local string.
    auto previous = engine::SetAssertHandler(
        [&](std::string_view m, const char*, int) { failure = std::string(m); });
    Host copy = *host;  // never attached to an object
    int n = 0;
    auto h = copy.StartRoutine(Count(n, engine::RoutineWait::Kind::NextFrame));
    engine::SetAssertHandler(previous);
    EXPECT_TRUE(h.Empty());
    EXPECT_EQ(n, 0);
    EXPECT_NE(failure.find("start routines on a live component"), std::string::npos);
}

}  // namespace
