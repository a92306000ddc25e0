// SIGTERM and SIGINT end every kind of run as a quit does: the run's last
// writes (the save, the preferences, the dump, the report) are made whole, and
// the process exits with 128 + the signal's number. Each case starts the built
// binary, waits until it is well into its work, sends the signal and checks
// what it left.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "AppTestSupport.h"

extern char** environ;

namespace {

using apptest::ReadFile;
using apptest::RunVantle;
using apptest::TempFolder;

struct RunningVantle {
    pid_t pid = -1;
    std::filesystem::path out, err;
};

/// Starts the binary with `args`, its output going to files in `folder`.
RunningVantle Start(const TempFolder& folder, const std::vector<std::string>& args,
                    const std::vector<std::string>& env) {
    RunningVantle run{-1, folder / "run.out", folder / "run.err"};
    std::vector<std::string> words{VANTLE_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    environment.insert(environment.end(), env.begin(), env.end());
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, run.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&files, 2, run.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // The test process's own handlers and mask are not passed on: the child starts clean.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, both;
    sigemptyset(&none);
    sigemptyset(&both);
    sigaddset(&both, SIGTERM);
    sigaddset(&both, SIGINT);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &both);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    EXPECT_EQ(posix_spawn(&run.pid, VANTLE_BINARY, &files, &attributes, argv.data(), envp.data()),
              0);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    return run;
}

/// Waits for `marker` in the run's error output (its progress lines), however
/// long the machine takes; false when the run ended first.
bool WaitFor(const RunningVantle& run, const std::filesystem::path& file,
             const std::string& marker) {
    for (;;) {
        if (ReadFile(file).find(marker) != std::string::npos) return true;
        int status = 0;
        if (waitpid(run.pid, &status, WNOHANG) == run.pid) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

struct Mode {
    const char* name;
    /// The run's arguments; DIR stands for the test's data folder.
    std::vector<std::string> args;
    std::vector<std::string> env;
    /// The line that shows it is well into its work, and the stream it comes on.
    std::string marker;
    bool markerOnStdout = false;
    /// Whether it keeps a save in DIR (the report plays in a folder of its own).
    bool keepsSave = true;
};

std::vector<std::string> WithFolder(std::vector<std::string> args, const TempFolder& folder) {
    for (auto& a : args)
        if (a.starts_with("DIR")) a = folder.Path().string() + a.substr(3);
    return args;
}

const std::string LATE_FRAME = "frame 300: game";

const Mode MODES[] = {
    {"HeadlessFrames",
     {"--headless", "--frames", "100000000", "--data-dir", "DIR/data", "--script", "DIR/accept.txt",
      "--dump-state", "DIR/end.json", "-v"},
     {},
     LATE_FRAME},
    {"HeadlessAutoplay",
     {"--headless", "--autoplay", "1", "--rounds", "100000", "--data-dir", "DIR/data",
      "--dump-state", "DIR/end.json", "-v"},
     {},
     LATE_FRAME},
    {"AutoplayReport",
     {"--headless", "--autoplay-report", "DIR/report.md", "--rounds", "100000", "--dump-state",
      "DIR/end.json", "-v"},
     {},
     LATE_FRAME,
     false,
     false},
    {"Window",
     {"--autoplay", "1", "--software-renderer", "--data-dir", "DIR/data", "--dump-state",
      "DIR/end.json", "-v"},
     {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"},
     LATE_FRAME},
};

struct SignalCase {
    Mode mode;
    int signal;
};

class StopSignalTest : public ::testing::TestWithParam<SignalCase> {
  protected:
    TempFolder folder;
};

TEST_P(StopSignalTest, EndsAsAQuitDoesWithTheSignalInItsExitCode) {
    const SignalCase& c = GetParam();
    apptest::WriteFile(folder / "accept.txt", "at 40 tap Accept\nat 160 tap Play\n");
    const RunningVantle run = Start(folder, WithFolder(c.mode.args, folder), c.mode.env);
    ASSERT_TRUE(WaitFor(run, c.mode.markerOnStdout ? run.out : run.err, c.mode.marker))
        << ReadFile(run.err);
    ASSERT_EQ(kill(run.pid, c.signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(run.pid, &status, 0), run.pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself: " << ReadFile(run.err);
    EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal) << ReadFile(run.err);
    // What a quit writes: the dump, and the save and preferences whole.
    EXPECT_NE(ReadFile(folder / "end.json").find("\"game\""), std::string::npos);
    if (c.mode.keepsSave) {
        const apptest::ProcessResult decoded =
            RunVantle(folder, {"--save-decode", (folder / "data/GAMESAVE.json").string()});
        EXPECT_EQ(decoded.exitCode, 0) << decoded.err;
        EXPECT_NE(decoded.out.find("\"currencySave\""), std::string::npos) << decoded.out;
        EXPECT_NE(ReadFile(folder / "data/preferences.json").find("\"vantle-prefs\""),
                  std::string::npos);
    } else {
        EXPECT_NE(ReadFile(folder / "report.md").find("| mode |"), std::string::npos)
            << ReadFile(folder / "report.md");
    }
}

std::vector<SignalCase> AllCases() {
    std::vector<SignalCase> cases;
    for (const Mode& m : MODES)
        for (int signal : {SIGTERM, SIGINT}) cases.push_back({m, signal});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Modes, StopSignalTest, ::testing::ValuesIn(AllCases()), [](const auto& p) {
    return std::string(p.param.mode.name) + (p.param.signal == SIGTERM ? "Sigterm" : "Sigint");
});

// The write loop finishes the write in hand and begins no other.
TEST(StopSignalWriteLoop, FinishesTheWriteInHandAndLeavesTheSaveWhole) {
    for (int signal : {SIGTERM, SIGINT}) {
        TempFolder folder;
        const auto golden = std::filesystem::path(VANTLE_SOURCE_DIR) / "tests/saves/golden";
        const RunningVantle run = Start(folder,
                                        {"--save-write-loop", (golden / "first_day.json").string(),
                                         (golden / "realistic.json").string(),
                                         (folder / "GAMESAVE.json").string(), "100000000"},
                                        {});
        ASSERT_TRUE(WaitFor(run, run.out, "end 3\n")) << ReadFile(run.err);
        ASSERT_EQ(kill(run.pid, signal), 0);
        int status = 0;
        ASSERT_EQ(waitpid(run.pid, &status, 0), run.pid);
        ASSERT_TRUE(WIFEXITED(status)) << signal;
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        const std::string progress = ReadFile(run.out);
        EXPECT_EQ(progress.substr(progress.rfind('\n', progress.size() - 2) + 1, 4), "end ")
            << "the last write was finished";
        const apptest::ProcessResult decoded =
            RunVantle(folder, {"--save-decode", (folder / "GAMESAVE.json").string()});
        EXPECT_EQ(decoded.exitCode, 0) << decoded.err;
    }
}

}  // namespace
