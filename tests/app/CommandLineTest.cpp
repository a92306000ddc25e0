// The built `vantle` binary, run as a user or a script would run it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "app/AppTestSupport.h"

namespace {

using apptest::RunVantle;

TEST(CommandLine, HelpListsEveryOption) {
    apptest::TempFolder folder;
    const auto r = RunVantle(folder, {"--help"});
    EXPECT_EQ(r.exitCode, 0);
    // Checks only that each name occurs in the output; wording and layout of the help may change
    // freely.
    for (const char* option :
         {"--headless", "--seed", "--frames", "--size", "--data-dir", "--script", "--dump-state",
          "--screenshot", "--record", "--verbose", "--help", "--version"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

TEST(CommandLine, WherePrintsTheDataFolderTheSaveIsIn) {
    apptest::TempFolder folder;
    const auto moved = RunVantle(folder, {"--where", "--data-dir", (folder / "d").string()});
    EXPECT_EQ(moved.exitCode, 0) << moved.err;
    EXPECT_EQ(moved.out, (folder / "d").string() + "\n");
    // The user's folder, without a trailing separator: "$(vantle --where)/GAMESAVE.json".
    const auto user =
        RunVantle(folder, {"--where"}, {"env", "XDG_DATA_HOME=" + (folder / "xdg").string()});
    EXPECT_EQ(user.exitCode, 0) << user.err;
    EXPECT_EQ(user.out, (folder / "xdg" / "Vantle" / "vantle").string() + "\n");
}

// What a player's run prints at warning level or above is a fault to look at; the
// routine lines of a first start, a round, a loss and a menu visit are debug lines.
TEST(CommandLine, NormalHeadlessRunsPrintNoWarningsOrErrors) {
    apptest::TempFolder folder;
    const auto round = folder / "round.txt";
    std::string script = "at 40 tap Accept\nat 160 tap Play\nat 200 touch-down 400 480\n";
    for (int f = 201; f < 520; ++f) {
        const double a = 0.1 * (f - 200);
        script += fmt::format("at {} touch-move {:.0f} {:.0f}\n", f, 270 + 130 * std::cos(a),
                              480 + 130 * std::sin(a));
    }
    script += "at 520 touch-up\nat 800 tap LoseMenu\nat 1000 quit\n";
    apptest::WriteFile(round, script);
    const std::string data = (folder / "d").string();
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::vector<std::string> debugLines;  // proof that the run went where it should
    };
    const std::vector<Case> cases = {
        {"a first start, a lost round and the menu",
         {"--seed", "5", "--size", "540x960", "--script", round.string()},
         {"$PrepareMenuAccordingToGamestate, firstTimeExec? True", "!OnGotToMenu"}},
        {"a later start",
         {"--frames", "120"},
         {"$PrepareMenuAccordingToGamestate, firstTimeExec? False"}},
        {"the sampler", {"--sampler", "--frames", "120"}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "-v", "--data-dir", data};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = RunVantle(folder, args);
        EXPECT_EQ(r.exitCode, 0) << c.what << "\n" << r.err;
        std::istringstream lines(r.err);
        for (std::string line; std::getline(lines, line);)
            for (const char* level : {"[warning]", "[error]", "[assert]", "[exception]"})
                EXPECT_NE(line.rfind(level, 0), 0u) << c.what << ": " << line;
        for (const std::string& debug : c.debugLines)
            EXPECT_NE(r.err.find("[debug] " + debug), std::string::npos) << c.what << ": " << debug;
    }
}

TEST(CommandLine, RefusesBadUseWithExitTwoAndAMessage) {
    apptest::TempFolder folder;
    const auto badScript = folder / "bad.txt";
    apptest::WriteFile(badScript, "at 1 touch-down 1 2\nat 2 hop\n# fine\nat x quit\n");
    const auto dump = folder / "dump.json";
    const auto outputScript = folder / "out.txt";
    // Both commands are well formed; only the dump's folder is missing. This must be refused up
    // front, not when frame 2 is reached.
    apptest::WriteFile(outputScript,
                       "at 1 mouse-up\nat 2 dump " + (folder / "gone" / "d.json").string() + "\n");
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> messages;
    };
    // Each case may expect several messages from one run. The bad script expects three: both
    // faulty lines and the total, so checking must go on after the first error.
    const std::vector<Case> cases = {
        {{"--no-such-option"}, {"--no-such-option", "Run 'vantle --help'"}},
        {{"--headless", "--frames", "ten"}, {"--frames: expected a number of frames"}},
        {{"--headless", "--frames", "5", "--script", badScript.string(), "--dump-state",
          dump.string()},
         {badScript.string() + ":2: unknown command 'hop'",
          badScript.string() + ":4: frame 'x' is not a whole number of 0 or more",
          "has 2 bad lines; nothing was run"}},
        {{"--headless"}, {"--headless needs --frames N or a script with a quit command"}},
        {{"--headless", "--frames", "5", "--script", outputScript.string()},
         {"script line 2: dump: the folder '" + (folder / "gone").string() + "' does not exist"}},
        {{"--headless", "--frames", "5", "--dump-state", (folder / "no" / "d.json").string()},
         {"--dump-state: the folder '" + (folder / "no").string() + "' does not exist"}},
    };
    // The message is looked for in stderr only, so a refusal printed to stdout would fail.
    for (const Case& c : cases) {
        const auto r = RunVantle(folder, c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.front();
        for (const auto& m : c.messages)
            EXPECT_NE(r.err.find(m), std::string::npos) << m << "\n" << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dump));  // a refused script runs nothing
}

TEST(CommandLine, TwoRunsWithTheSameSeedAndScriptDumpTheSameBytes) {
    apptest::TempFolder folder;
    const auto script = folder / "s.txt";
    // No --frames is passed with this script: the quit at frame 60 ends the run, which is why the
    // final dump must say 60, while the scripted dump is taken at 40.
    apptest::WriteFile(script,
                       "at 2 touch-down 100 200\nat 30 touch-move 300 400\n"
                       "at 40 dump " +
                           (folder / "mid.json").string() + "\nat 60 quit\n");
    std::vector<std::string> dumps;
    // Both runs share the script and so write the same mid.json; the one read at the end comes
    // from the second run.
    for (const char* name : {"a.json", "b.json"}) {
        const auto r =
            RunVantle(folder, {"--headless", "--seed", "9", "--size", "720x1280", "--script",
                               script.string(), "--dump-state", (folder / name).string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        dumps.push_back(apptest::ReadFile(folder / name));
    }
    // Compares raw text rather than parsed JSON, so key order and number formatting must be
    // reproducible as well as the values.
    EXPECT_EQ(dumps[0], dumps[1]);
    const auto dump = nlohmann::json::parse(dumps[0]);
    EXPECT_EQ(dump["frame"], 60);
    EXPECT_EQ(dump["screen"], nlohmann::json::parse("[720, 1280]"));
    EXPECT_EQ(nlohmann::json::parse(apptest::ReadFile(folder / "mid.json"))["frame"], 40);
}

TEST(CommandLine, ARecordedRunReplaysToTheSameDump) {
    apptest::TempFolder folder;
    const auto script = folder / "s.txt";
    apptest::WriteFile(script, "at 1 touch-down 5 6\nat 3 key-down Escape\nat 4 touch-up\n");
    const auto record = folder / "rec.txt";
    const auto r =
        RunVantle(folder, {"--headless", "--seed", "5", "--frames", "50", "--script",
                           script.string(), "--record", record.string(), "--dump-state",
                           (folder / "a.json").string(), "--data-dir", (folder / "a").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Each run in a fresh folder of its own: the same start, and no other run's writes
    // (the default folder is shared by every run on the machine).
    const auto replay =
        RunVantle(folder, {"--headless", "--seed", "5", "--script", record.string(), "--dump-state",
                           (folder / "b.json").string(), "--data-dir", (folder / "b").string()});
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_EQ(apptest::ReadFile(folder / "a.json"), apptest::ReadFile(folder / "b.json"));
    EXPECT_NE(apptest::ReadFile(record).find("at 3 key-down Escape\n"), std::string::npos);
}

TEST(CommandLine, ScreenshotsAreRgbPngFilesOfTheRequestedFrame) {
    apptest::TempFolder folder;
    const auto path = folder / "s.png";
    // Frame 2 is requested from a run of 3, so the picture is taken before the run's end.
    const auto shot = RunVantle(folder, {"--headless", "--frames", "3", "--size", "90x160",
                                         "--screenshot", "2:" + path.string()});
    ASSERT_EQ(shot.exitCode, 0) << shot.err;
    const std::string png = apptest::ReadFile(path);
    // The 8-byte signature and the IHDR chunk (4 length, 4 type, 13 data, 4 checksum) take 33
    // bytes, so the offsets read below are in bounds.
    ASSERT_GT(png.size(), 33u);
    // Starts at 1 because the signature's first byte is not a letter.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // IHDR: width, height, bit depth 8, colour type 2 (RGB, no alpha).
    auto be32 = [&](std::size_t at) {
        // PNG integers are big-endian. The casts matter because char may be signed: the height 160
        // is stored as 0, 0, 0, 0xA0, and 0xA0 would otherwise widen to -96.
        return (static_cast<unsigned char>(png[at]) << 24) |
               (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) |
               static_cast<unsigned char>(png[at + 3]);
    };
    // IHDR data starts at 16, after the signature, chunk length and chunk type: width at 16,
    // height at 20, bit depth at 24 and colour type at 25.
    EXPECT_EQ(be32(16), 90);
    EXPECT_EQ(be32(20), 160);
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 2);
}

}  // namespace
