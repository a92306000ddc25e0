/*
 * Runs the game with scripted input while recording it, then feeds the record back in as a script
 * and expects an identical state dump. The record holds what reached the game rather than what the
 * script said, so a tap appears as a press and a release at fixed positions. Other tests drive the
 * recorder directly to pin its text format, and check that an unwritable record file ends the run
 * before it begins.
 */
#include "app/harness/InputRecorder.h"

#include <gtest/gtest.h>

#include "app/AppTestSupport.h"
#include "app/Run.h"
#include "app/harness/ScriptParser.h"
#include "engine/core/Log.h"

namespace app::harness {
namespace {

// The seed is the same for every run so that dumps can be compared, and the name keeps one run's
// dump from overwriting another's.
Options HeadlessRun(const apptest::TempFolder& folder, std::string_view name) {
    Options o;
    o.headless = true;
    o.seed = 3;
    o.dumpState = folder / (std::string(name) + ".json");
    return o;
}

TEST(InputRecorder, ReplayingARecordGivesTheSameDump) {
    apptest::TempFolder folder;
    // The original run: scripted input including a tap (recorded as its press and release).
    const auto script = folder / "input.txt";
    apptest::WriteFile(script,
                       "at 0 touch-down 10 20\n"
                       "at 5 touch-move 33.3 44.4\n"
                       "at 5 touch-move 1e-3 1919.75 1\n"
                       "at 9 tap Play\n"
                       "at 20 key-down Escape\n"
                       "at 21 key-up escape\n"
                       "at 30 mouse-down 7 8\n"
                       "at 31 touch-up\n");
    AppHooks hooks = apptest::TestHooks();
    // Every element is found at this one point, which gives the tap a known position in the
    // record.
    hooks.locateElement = [](engine::Engine&, std::string_view) {
        return std::optional<engine::Vec2>(engine::Vec2{540.25f, 960.5f});
    };
    Options original = HeadlessRun(folder, "original");
    // The frame limit becomes the record's closing "at 90 quit", which is what ends the replay.
    original.frames = 90;
    original.script = script;
    original.record = folder / "record.txt";
    ASSERT_EQ(RunGame(original, hooks), 0);

    // The record is a script: it replays with no GUI and no frame limit of its own.
    const std::string record = apptest::ReadFile(*original.record);
    EXPECT_NE(record.find("at 9 touch-down 540.25 960.5 0\n"), std::string::npos) << record;
    EXPECT_NE(record.find("at 10 touch-up 0\n"), std::string::npos) << record;
    // The script said "escape"; the record uses the key's proper name.
    EXPECT_NE(record.find("at 21 key-up Escape\n"), std::string::npos) << record;
    EXPECT_TRUE(record.ends_with("\nat 90 quit\n")) << record;
    const auto parsed = ParseScript(record);
    ASSERT_TRUE(parsed.Ok()) << parsed.errors[0].reason;

    Options replay = HeadlessRun(folder, "replay");
    replay.script = original.record;
    // These hooks get no locateElement, as the recorded tap no longer needs an element to be
    // looked up.
    ASSERT_EQ(RunGame(replay, apptest::TestHooks()), 0);
    EXPECT_EQ(apptest::ReadFile(*replay.dumpState), apptest::ReadFile(*original.dumpState));
}

TEST(InputRecorder, WritesTheHeaderAsCommentsAndEndsWithQuit) {
    apptest::TempFolder folder;
    {
        InputRecorder recorder(folder / "r.txt", "first line\nsecond line");
        ASSERT_TRUE(recorder.Ok());
        recorder.Record({engine::InputEvent::Type::MouseMove, {1.5f, 2}, 0, ""}, 4);
        EXPECT_TRUE(recorder.Finish(12));
        // The second call still reports success but adds no "at 99 quit".
        EXPECT_TRUE(recorder.Finish(99));  // once only
    }
    EXPECT_EQ(apptest::ReadFile(folder / "r.txt"),
              "# first line\n# second line\nat 4 mouse-move 1.5 2\nat 12 quit\n");
}

TEST(InputRecorder, AFileThatCannotBeWrittenStopsTheRunBeforeItStarts) {
    apptest::TempFolder folder;
    // A folder already has the record's name, so no file can be opened there.
    std::filesystem::create_directory(folder / "taken");
    engine::LogCapture log;
    Options o = HeadlessRun(folder, "x");
    o.frames = 5;
    o.record = folder / "taken";
    EXPECT_EQ(RunGame(o, apptest::TestHooks()), 2);
    EXPECT_TRUE(log.Contains("--record: '")) << log.Entries().size();
    EXPECT_FALSE(std::filesystem::exists(*o.dumpState));
}

}  // namespace
}  // namespace app::harness
