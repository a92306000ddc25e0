#include "app/harness/RunSession.h"

#include <gtest/gtest.h>

#include "app/AppTestSupport.h"
#include "app/harness/ScriptParser.h"
#include "engine/core/Log.h"

namespace app::harness {
namespace {

using engine::InputEvent;

struct Delivery {
    std::uint64_t framesRunBefore;  // engine frames already run when the event arrived
    InputEvent event;
};

/// Records what reaches the input sink, and when.
struct RecordingSink {
    std::vector<Delivery> deliveries;
    InputSink Sink(engine::Engine& e) {
        // The hook keeps a pointer to this sink and a reference to the engine, so both must stay
        // in place for as long as a session may call it.
        return [this, &e](const InputEvent& ev) {
            deliveries.push_back({e.Clock().frameCount, ev});
        };
    }
};

/// Counts, in its frame hook, how many events had arrived by then.
class EventCounter : public engine::Component {
    VANTLE_COMPONENT(EventCounter)
  public:
    // AddComponent creates the counter without arguments, so the sink reaches it through a static.
    // Being shared by all tests, both statics are set anew in SetUp.
    static inline const RecordingSink* sink = nullptr;
    static inline std::vector<std::size_t> seenPerFrame;
    void OnFrame() override { seenPerFrame.push_back(sink->deliveries.size()); }
};

SessionConfig Frames(std::uint64_t frames, std::vector<ScreenshotRequest> shots = {},
                     std::optional<std::filesystem::path> dumpAtExit = {}) {
    SessionConfig config;
    config.frames = frames;
    config.screenshots = std::move(shots);
    config.dumpAtExit = std::move(dumpAtExit);
    return config;
}

class RunSessionTest : public testing::Test {
  protected:
    void SetUp() override {
        // Must happen before any frame runs: OnFrame follows this pointer, and the previous test's
        // sink is gone by now.
        EventCounter::sink = &sink;
        EventCounter::seenPerFrame.clear();
        engine.GetScene().CreateObject("Counter").AddComponent<EventCounter>();
        engine.GetScene().Load();
    }

    Script Parse(std::string_view text) {
        auto parsed = ParseScript(text);
        // An ASSERT can't be used in a function that returns a value, so a script with errors
        // fails the test but is still handed on.
        EXPECT_TRUE(parsed.Ok());
        return parsed.script;
    }

    /// Runs the session as the headless loop does; returns Finish()'s exit code.
    int RunToEnd(RunSession& session) {
        if (!session.Start()) return 2;
        while (!session.Finished()) {
            // Input has to be delivered before RunFrame, or the frame hooks would see it one frame
            // late.
            session.BeginFrame();
            engine.RunFrame(1.0 / 60.0);
            session.EndFrame();
        }
        return session.Finish();
    }

    SessionHooks Hooks() {
        SessionHooks hooks;
        // Only input is wired. Tests that need elements or screenshots add those hooks themselves,
        // and others rely on their absence.
        hooks.input = sink.Sink(engine);
        return hooks;
    }

    apptest::TempFolder folder;
    engine::Engine engine;
    // Declared after the engine and so destroyed before it; sessions are locals of the test bodies
    // and are gone by then.
    RecordingSink sink;
};

TEST_F(RunSessionTest, ScriptedInputReachesTheSinkBeforeItsFrame) {
    RunSession session(engine,
                       Parse("at 0 touch-down 1 1\n"
                             "at 3 touch-move 2 2\n"
                             "at 3 touch-move 3 3 1\n"
                             "at 5 touch-up\n"
                             "at 1 key-down Escape\n"),
                       Frames(6), Hooks());
    EXPECT_EQ(RunToEnd(session), 0);

    ASSERT_EQ(sink.deliveries.size(), 5u);
    // Input for frame N arrives when N - 1 frames have run: frame 3 gives 2 and frame 5 gives 4.
    // Frames 0 and 1 both give 0, since nothing has run before either. The key-down is last in the
    // script but arrives second, because frames decide the order.
    const std::vector<std::uint64_t> expectedBefore = {0, 0, 2, 2, 4};
    const std::vector<InputEvent::Type> expectedType = {
        InputEvent::Type::TouchDown, InputEvent::Type::KeyDown, InputEvent::Type::TouchMove,
        InputEvent::Type::TouchMove, InputEvent::Type::TouchUp};
    for (std::size_t i = 0; i < sink.deliveries.size(); ++i) {
        EXPECT_EQ(sink.deliveries[i].framesRunBefore, expectedBefore[i]) << i;
        EXPECT_EQ(sink.deliveries[i].event.type, expectedType[i]) << i;
    }
    EXPECT_EQ(sink.deliveries[3].event.position, (engine::Vec2{3, 3}));
    EXPECT_EQ(sink.deliveries[3].event.finger, 1);
    // The frame hooks of frame N already see the input scripted at N.
    EXPECT_EQ(EventCounter::seenPerFrame, (std::vector<std::size_t>{2, 2, 4, 4, 5, 5}));
}

TEST_F(RunSessionTest, TapPressesOnOneFrameAndReleasesOnTheNext) {
    SessionHooks hooks = Hooks();
    std::vector<std::string> asked;
    // Answers with a fixed point and notes each name it is asked for.
    hooks.locateElement = [&](engine::Engine&,
                              std::string_view name) -> std::optional<engine::Vec2> {
        asked.emplace_back(name);
        return engine::Vec2{100, 200};
    };
    RunSession session(engine, Parse("at 4 tap ZumButton.Play\nat 5 touch-down 9 9 1\n"), Frames(6),
                       std::move(hooks));
    EXPECT_EQ(RunToEnd(session), 0);

    // One lookup for the whole tap: the release needs only the finger, not the position.
    EXPECT_EQ(asked, std::vector<std::string>{"ZumButton.Play"});
    ASSERT_EQ(sink.deliveries.size(), 3u);
    // The tap at frame 4 presses when 3 frames have run.
    EXPECT_EQ(sink.deliveries[0].framesRunBefore, 3u);
    EXPECT_EQ(sink.deliveries[0].event.type, InputEvent::Type::TouchDown);
    EXPECT_EQ(sink.deliveries[0].event.position, (engine::Vec2{100, 200}));
    EXPECT_EQ(sink.deliveries[0].event.finger, 0);
    // The release comes before the press scripted for the next frame.
    EXPECT_EQ(sink.deliveries[1].framesRunBefore, 4u);
    EXPECT_EQ(sink.deliveries[1].event.type, InputEvent::Type::TouchUp);
    EXPECT_EQ(sink.deliveries[1].event.finger, 0);
    EXPECT_EQ(sink.deliveries[2].event.finger, 1);
}

TEST_F(RunSessionTest, TapOnAMissingElementIsReportedAndTheRunGoesOn) {
    engine::LogCapture log;
    RunSession session(engine, Parse("at 1 tap ZumButton.Nowhere\nat 2 mouse-up\n"), Frames(3),
                       Hooks());
    // Hooks() has no locateElement, so the name can't be found. The exit code tells of the
    // failure, yet all 3 frames run and the later mouse-up still arrives.
    EXPECT_EQ(RunToEnd(session), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "script line 1: tap: no GUI element named 'ZumButton.Nowhere'"),
              1);
    // A failed tap sends neither its press nor its release.
    ASSERT_EQ(sink.deliveries.size(), 1u);
    EXPECT_EQ(sink.deliveries[0].event.type, InputEvent::Type::MouseUp);
    EXPECT_EQ(engine.Clock().frameCount, 3u);
}

TEST_F(RunSessionTest, DumpsAtTheirFrameAndQuitEndsAfterItsFrame) {
    const auto early = folder / "early.json";
    const auto start = folder / "start.json";
    const auto atExit = folder / "exit.json";
    RunSession session(engine,
                       Parse("at 0 dump " + start.string() + "\nat 4 dump " + early.string() +
                             "\nat 7 quit\nat 9 touch-down 1 1\n"),
                       Frames(100, {}, atExit), Hooks());
    EXPECT_EQ(RunToEnd(session), 0);
    // Quit at frame 7 lets that frame finish and overrides the limit of 100, so the touch-down at
    // frame 9 is never delivered.
    EXPECT_EQ(engine.Clock().frameCount, 7u);
    EXPECT_TRUE(sink.deliveries.empty());
    // A dump at frame 0 shows the state before the first frame has run; one at frame 4 shows it
    // after the fourth.
    EXPECT_EQ(nlohmann::json::parse(apptest::ReadFile(start))["frame"], 0);
    EXPECT_EQ(nlohmann::json::parse(apptest::ReadFile(early))["frame"], 4);
    EXPECT_EQ(nlohmann::json::parse(apptest::ReadFile(atExit))["frame"], 7);
}

TEST_F(RunSessionTest, ScreenshotsGoToTheHookAtTheirFrame) {
    SessionHooks hooks = Hooks();
    std::vector<std::pair<std::uint64_t, std::string>> shots;
    hooks.screenshot = [&](engine::Engine& e, const std::string& path) {
        shots.emplace_back(e.Clock().frameCount, path);
        return true;
    };
    // One screenshot comes from the script and two from the configuration, the latter out of
    // order. They are taken by frame whatever their source: 0, 2, 3.
    RunSession session(engine, Parse("at 2 screenshot from-script.png\n"),
                       Frames(5, {{3, "a.png"}, {0, "b.png"}}), std::move(hooks));
    EXPECT_EQ(RunToEnd(session), 0);
    const std::vector<std::pair<std::uint64_t, std::string>> expected = {
        {0, "b.png"}, {2, "from-script.png"}, {3, "a.png"}};
    EXPECT_EQ(shots, expected);
}

// One way for a screenshot to fail. The name becomes part of the test's name, so it must be unique
// and made of letters and digits; frame is counted against a run of 3 frames.
struct ScreenshotFailure {
    const char* name;
    ScreenshotHook hook;
    std::uint64_t frame;
    const char* message;
};

// Takes the parameter through WithParamInterface because RunSessionTest already is a
// testing::Test, and TestWithParam would bring in a second one.
class RunSessionScreenshotFailure : public RunSessionTest,
                                    public testing::WithParamInterface<ScreenshotFailure> {};

TEST_P(RunSessionScreenshotFailure, IsReportedAndMakesTheRunFail) {
    engine::LogCapture log;
    SessionHooks hooks = Hooks();
    hooks.screenshot = GetParam().hook;
    RunSession session(engine, {}, Frames(3, {{GetParam().frame, "a.png"}}), std::move(hooks));
    EXPECT_EQ(RunToEnd(session), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, GetParam().message), 1);
    // The failure is logged once and the run still goes to its last frame.
    EXPECT_EQ(engine.Clock().frameCount, 3u);
}

// An empty hook, a hook that returns false, and a frame the run never gets to: 50, when it ends
// after 3. In the last case the hook would succeed, so the error can only come from the request
// being left over at the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunSessionScreenshotFailure,
    testing::Values(
        ScreenshotFailure{"NoRenderer",
                          {},
                          1,
                          "--screenshot: screenshot 'a.png' at frame 1: screenshots are not "
                          "available yet (no renderer is wired)"},
        ScreenshotFailure{"HookFails", [](engine::Engine&, const std::string&) { return false; }, 2,
                          "--screenshot: screenshot 'a.png' at frame 2 failed"},
        ScreenshotFailure{"AfterTheEnd", [](engine::Engine&, const std::string&) { return true; },
                          50,
                          "--screenshot: screenshot 'a.png' at frame 50 was not written: the run "
                          "ended after frame 3"}),
    [](const testing::TestParamInfo<ScreenshotFailure>& param) { return param.param.name; });

class QuitAtThree : public engine::Component {
    VANTLE_COMPONENT(QuitAtThree)
  public:
    void OnFrame() override {
        // The count already includes the frame being run, so the request made at 3 ends the run
        // with 3 frames counted.
        if (GetEngine().Clock().frameCount == 3) GetEngine().RequestQuit();
    }
};

TEST_F(RunSessionTest, TheGameAskingToQuitEndsTheRun) {
    engine.GetScene().CreateObject("Quitter").AddComponent<QuitAtThree>();
    // The limit of 100 is far off, so stopping at 3 can only be due to the game's request, which
    // counts as a normal end with exit code 0.
    RunSession session(engine, {}, Frames(100), Hooks());
    EXPECT_EQ(RunToEnd(session), 0);
    EXPECT_EQ(engine.Clock().frameCount, 3u);
}

}  // namespace
}  // namespace app::harness
