// The built `vantle` binary given files that are not what they seem: links
// planted where it writes, devices and FIFOs where it writes or reads, and no
// display for the windowed game. Every run is bounded by `timeout`, so a read
// that waits for ever fails the test instead of hanging it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "app/AppTestSupport.h"

namespace {

namespace fs = std::filesystem;
using apptest::ReadFile;
using apptest::RunVantle;
using apptest::TempFolder;
using apptest::WriteFile;

const std::vector<std::string> kWithin = {"timeout", "-k", "2", "20"};
constexpr int kTimedOut = 124;

TEST(FileTargets, LinksPlantedAtTemporaryNamesAreNotFollowed) {
    TempFolder folder;
    const auto victim = folder / "victim.txt";
    WriteFile(victim, "precious");
    for (const char* name : {"out.json.tmp", "out.json.part", "s.png.part", "s.png.tmp"})
        fs::create_symlink(victim, folder / name);
    const auto r = RunVantle(
        folder,
        {"--headless", "--frames", "3", "--size", "90x160", "--dump-state",
         (folder / "out.json").string(), "--screenshot", "2:" + (folder / "s.png").string()},
        kWithin);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "out.json")));
    EXPECT_EQ(nlohmann::json::parse(ReadFile(folder / "out.json"))["frame"], 3);
    EXPECT_EQ(ReadFile(folder / "s.png").substr(1, 3), "PNG");
}

TEST(FileTargets, DumpToStdoutPrintsItAndDevicesAreNeverReplaced) {
    TempFolder folder;
    // /dev/fd/1 and a link to it stand for /dev/stdout: a regression then cannot replace
    // the machine's own /dev/stdout (it can create nothing in /proc, only replace the link).
    const auto link = folder / "out";
    fs::create_symlink("/proc/self/fd/1", link);
    for (const std::string& target : {std::string("/dev/fd/1"), link.string()}) {
        const auto r =
            RunVantle(folder, {"--headless", "--frames", "2", "--dump-state", target}, kWithin);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(nlohmann::json::parse(r.out)["frame"], 2) << target;
    }
    EXPECT_TRUE(fs::is_symlink(link));

    // A copy of /dev/full: every write to it fails, and it must stay a device.
    const auto full = folder / "full";
    if (::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "cannot make a device node here (needs root)";
    const auto shot = RunVantle(
        folder,
        {"--headless", "--frames", "3", "--size", "90x160", "--screenshot", "2:" + full.string()},
        kWithin);
    EXPECT_NE(shot.exitCode, 0);
    EXPECT_NE(shot.err.find("No space left on device"), std::string::npos) << shot.err;
    EXPECT_TRUE(fs::is_character_file(full));
}

TEST(FileTargets, AFifoInPlaceOfAFileIsRefusedWithoutWaiting) {
    TempFolder folder;
    const auto fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto json = (fs::path(VANTLE_SOURCE_DIR) / "tests/saves/golden/first_day.json").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--save-decode", fifo.string()}, "not a regular file"},
        {{"--save-encode", fifo.string(), (folder / "out.save").string()},
         "cannot read " + fifo.string() + ": it is not a regular file"},
        {{"--save-encode", json, fifo.string()}, "a FIFO no process is reading"},
        {{"--headless", "--frames", "2", "--record", fifo.string()},
         "a FIFO no process is reading"},
        {{"--headless", "--frames", "2", "--script", fifo.string()}, "is a FIFO (a named pipe)"},
    };
    for (const Case& c : cases) {
        // A run that waits on the FIFO is stopped after 5 s: the refusal takes milliseconds.
        const auto r = RunVantle(folder, c.args, {"timeout", "-k", "1", "5"});
        EXPECT_NE(r.exitCode, kTimedOut) << c.args.front() << " waited on the FIFO";
        EXPECT_NE(r.exitCode, 0) << c.args.front();
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args.front() << "\n" << r.err;
    }
    EXPECT_FALSE(fs::exists(folder / "out.save"));
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(FileTargets, TheWindowedGameWithoutADisplayAsksForHeadless) {
    TempFolder folder;
    const std::vector<std::string> noDisplay = {
        "env", "-u", "SDL_VIDEODRIVER", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "timeout", "-k",
        "2",   "20"};
    // --frames ends the run even where the refusal regresses to an invisible window.
    const auto r =
        RunVantle(folder, {"--frames", "5", "--data-dir", (folder / "d").string()}, noDisplay);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("no display: run with --headless"), std::string::npos) << r.err;

    // Asking for a driver by name is the user's choice and is honoured.
    std::vector<std::string> asked = kWithin;
    // The offscreen driver's GL libraries leave allocations behind at exit (outside our
    // code), which LeakSanitizer would turn into a failed exit in the sanitizer build.
    asked.insert(asked.begin(),
                 {"env", "SDL_VIDEODRIVER=offscreen", "ASAN_OPTIONS=detect_leaks=0"});
    const auto offscreen =
        RunVantle(folder, {"--frames", "5", "--data-dir", (folder / "d").string()}, asked);
    EXPECT_EQ(offscreen.exitCode, 0) << offscreen.err;
}

}  // namespace
