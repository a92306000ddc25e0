/*
 * Checks the JSON text that describes a running engine, from the rounding of single numbers up to
 * whole headless runs compared byte for byte. The smaller tests build an engine by hand, load its
 * scene, step it with fixed frame times and read the dump in memory or from a file. The last test
 * goes through RunGame instead, with a seed and a touch script, and reads back what the run wrote.
 * Rounding, key order and object order are pinned because equal runs must give equal text.
 */
#include "app/harness/StateDump.h"

#include <gtest/gtest.h>

#include "app/AppTestSupport.h"
#include "app/Run.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Screen.h"

namespace app::harness {
namespace {

TEST(StateDump, StableNumbersRoundAndNeverShowMinusZero) {
    struct Case {
        double in, out;
    };
    // Results keep four decimals, so -0.00004 would round to minus zero and has to come out as
    // plain 0. The product 1e300 * 1e10 overflows to infinity, which like NaN is expected as 0,
    // since JSON has no number for either.
    const Case cases[] = {{0.1 + 0.2, 0.3},    {-0.00004, 0.0},     {-0.0, 0.0},
                          {1.23456, 1.2346},   {-1.23455, -1.2346}, {1e300 * 1e10, 0.0},
                          {std::nan(""), 0.0}, {600.0 / 60.0, 10.0}};
    for (const Case& c : cases) {
        const double got = StableNumber(c.in);
        EXPECT_EQ(got, c.out) << c.in;
        // EXPECT_EQ cannot catch this, because -0.0 == 0.0 holds for doubles; only the sign bit
        // tells them apart.
        EXPECT_FALSE(std::signbit(got) && got == 0.0) << c.in;
    }
    // -0 must print as 0, not -0: the text is what runs are compared by.
    nlohmann::ordered_json j = StableNumber(-0.0);
    EXPECT_EQ(j.dump(), "0.0");
}

TEST(StateDump, ListsClockAndEveryObjectInTreeOrder) {
    engine::Engine e;
    engine::Scene& scene = e.GetScene();
    auto& root = scene.CreateObject("Root");
    root.SetLocalPosition({1, 2, 3});
    root.SetLocalRotation(90);
    auto& child = scene.CreateObject("Child", &root);
    child.SetLocalPosition({1, 0, 0});
    child.SetTag("slad");
    auto& off = scene.CreateObject("Off", &root);
    off.SetActive(false);
    scene.CreateObject("Second");
    scene.CreateTemplate("Template");  // templates are not part of the scene
    e.Service<engine::Screen>().Resize(720, 1280);
    scene.Load();
    e.Settings().timeScale = 0.5f;
    // Three frames of 1/60 s make 0.05 s unscaled and, at half speed, 0.025 s of game time.
    for (int i = 0; i < 3; ++i) e.RunFrame(1.0 / 60.0);

    const auto dump = BuildStateDump(e);
    const std::vector<std::string> keys = {"frame",  "time",     "unscaledTime", "timeScale",
                                           "screen", "safeArea", "objects"};
    // Collected in iteration order, which for ordered_json is insertion order, so the comparison
    // fails on a moved key as well as on a missing one.
    std::vector<std::string> got;
    for (const auto& [key, value] : dump.items()) got.push_back(key);
    EXPECT_EQ(got, keys);
    EXPECT_EQ(dump["frame"], 3);
    EXPECT_EQ(dump["time"], 0.025);
    EXPECT_EQ(dump["unscaledTime"], 0.05);
    EXPECT_EQ(dump["timeScale"], 0.5);
    EXPECT_EQ(dump["screen"], nlohmann::ordered_json::parse("[720, 1280]"));
    EXPECT_EQ(dump["safeArea"], nlohmann::ordered_json::parse("[0, 0, 720, 1280]"));

    const auto& objects = dump["objects"];
    // Root, its two children and Second: the inactive object counts, the template does not. Fatal,
    // because the lines below index into the array.
    ASSERT_EQ(objects.size(), 4u);
    // Comparing the text also fixes the order of the fields and the two-number position, without
    // the z of 3 set above.
    EXPECT_EQ(
        objects[0].dump(),
        R"({"path":"Root","name":"Root","tag":"Untagged","active":true,"position":[1.0,2.0],"rotation":90.0})");
    // World values: the child sits one unit along the parent's turned x axis.
    EXPECT_EQ(
        objects[1].dump(),
        R"({"path":"Root/Child","name":"Child","tag":"slad","active":true,"position":[1.0,3.0],"rotation":90.0})");
    EXPECT_EQ(objects[2]["path"], "Root/Off");
    EXPECT_EQ(objects[2]["active"], false);
    EXPECT_EQ(objects[3]["path"], "Second");
    EXPECT_FALSE(dump.contains("gui"));
}

TEST(StateDump, TheGuiHookAddsItsBlockLast) {
    engine::Engine e;
    e.GetScene().Load();
    GuiDumpHook gui = [](engine::Engine&) -> std::optional<nlohmann::ordered_json> {
        return nlohmann::ordered_json{{"screen", "MainMenu"}, {"popup", nullptr}};
    };
    const auto dump = BuildStateDump(e, gui);
    EXPECT_EQ(dump.items().begin().key(), "frame");
    EXPECT_EQ(dump.back()["screen"], "MainMenu");
    EXPECT_TRUE(dump.back()["popup"].is_null());
    // A hook that returns nullopt leaves the key out altogether, rather than writing a null.
    EXPECT_FALSE(BuildStateDump(e, [](engine::Engine&) { return std::nullopt; }).contains("gui"));
}

TEST(StateDump, WriteReportsAFolderThatDoesNotExist) {
    engine::Engine e;
    e.GetScene().Load();
    apptest::TempFolder folder;
    engine::LogCapture log;
    EXPECT_FALSE(WriteStateDump(e, folder / "missing" / "dump.json"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "state dump: cannot write"), 1);
    EXPECT_TRUE(WriteStateDump(e, folder / "dump.json"));
    // No frame was run after loading, so the counter is still 0.
    EXPECT_EQ(nlohmann::json::parse(apptest::ReadFile(folder / "dump.json"))["frame"], 0);
    EXPECT_TRUE(engine::AtomicTempFiles(folder / "dump.json").empty());
}

/// Runs the test scene headless in-process and returns the dump's text.
std::string DumpOfRun(const apptest::TempFolder& folder, std::uint64_t seed,
                      std::string_view script, const std::string& name) {
    // Each name gets its own script and dump file, so runs sharing a folder do not overwrite one
    // another.
    const auto scriptPath = folder / (name + ".txt");
    apptest::WriteFile(scriptPath, script);
    Options o;
    o.headless = true;
    o.seed = seed;
    o.frames = 120;
    o.script = scriptPath;
    o.dumpState = folder / (name + ".json");
    EXPECT_EQ(RunGame(o, apptest::TestHooks()), 0);
    return apptest::ReadFile(*o.dumpState);
}

TEST(StateDump, SameSeedAndScriptGiveTheSameBytes) {
    apptest::TempFolder folder;
    const std::string script = "at 10 touch-down 100 300\nat 40 touch-move 500.5 900.25\n";
    const std::string first = DumpOfRun(folder, 7, script, "a");
    const std::string second = DumpOfRun(folder, 7, script, "b");
    // Two empty dumps would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    // The dump really carries the run: another seed or other input changes it.
    EXPECT_NE(first, DumpOfRun(folder, 8, script, "c"));
    EXPECT_NE(first, DumpOfRun(folder, 7, "at 10 touch-down 100 301\n", "d"));
}

}  // namespace
}  // namespace app::harness
