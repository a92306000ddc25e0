// The bot through the built binary: it plays whole rounds from a fresh data
// folder (privacy policy, tutorial, menu, mode strip, beam), the same rounds for
// the same seed, and what it does can be recorded and replayed exactly.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"

namespace {

using apptest::RunVantle;

/// The scores of the rounds the bot reports on stdout ("autoplay: mode M score S" lines).
/// Parsed by hand: GCC 12 reports std::regex as uninitialised under ASan at -O1.
std::vector<int> Scores(const std::string& out) {
    // A line such as "autoplay: mode 1 score 42" yields 42. The prefix may stand anywhere in the
    // line, and a line is skipped unless a mode number, the word "score" and a number follow it.
    // Scores keep the order in which they were printed.
    std::vector<int> scores;
    constexpr std::string_view PREFIX = "autoplay: mode ";
    std::istringstream lines(out);
    for (std::string l; std::getline(lines, l);) {
        const auto at = l.find(PREFIX);
        if (at == std::string::npos) continue;
        std::istringstream fields(l.substr(at + PREFIX.size()));
        int mode = 0;
        std::string word;
        int score = 0;
        if (fields >> mode >> word >> score && word == "score") scores.push_back(score);
    }
    return scores;
}

// Arguments for a three-round run with a fixed seed and window size. Only the data folder varies,
// named by data, so two runs can each start from a folder of their own.
std::vector<std::string> ThreeRounds(const apptest::TempFolder& folder, const std::string& data) {
    return {"--headless",
            "--seed",
            "11",
            "--size",
            "540x960",
            "--data-dir",
            (folder / data).string(),
            "--autoplay",
            "1",
            "--rounds",
            "3"};
}

TEST(Autoplay, RefusesBadModesAndRoundsWithExitTwo) {
    apptest::TempFolder folder;
    {
        // The inner block closes the stream, so the text is on disk before the binary looks at the
        // file.
        std::ofstream notes(folder / "notes.md");
        notes << "# Written by hand\n";
    }
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each list needs at least three words, because the failure message below prints the third.
    // The cases cover values out of range, options that lack the one they depend on, and a report
    // aimed at an existing file.
    const std::vector<Case> cases = {
        {{"--headless", "--autoplay", "0"}, "--autoplay: expected a play mode"},
        {{"--headless", "--autoplay", "7"}, "--autoplay: expected a play mode"},
        {{"--headless", "--autoplay", "1", "--rounds", "-1"}, "--rounds: expected a number"},
        {{"--headless", "--rounds", "3", "--frames", "5"}, "--rounds counts the bot's rounds"},
        {{"--headless", "--autoplay-report", (folder / "r.md").string()},
         "--autoplay-report needs --rounds N"},
        {{"--headless", "--autoplay", "2", "--bot-turn-speed", "0"},
         "--bot-turn-speed: expected a turning speed"},
        // A file of other text is never overwritten by a report.
        {{"--headless", "--autoplay-report", (folder / "notes.md").string(), "--rounds", "1"},
         "has no generated section"},
    };
    for (const Case& c : cases) {
        const auto r = RunVantle(folder, c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args[2];
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.message << "\n" << r.err;
    }
}

TEST(Autoplay, ThreeRoundsOfModeOneScoreAndRepeatForTheSameSeed) {
    apptest::TempFolder folder;
    const auto first = RunVantle(folder, ThreeRounds(folder, "a"));
    // The second run gets the folder "b", so nothing the first run saved in "a" can change its
    // rounds. Seed and size are the same, which leaves the bot's play as the thing compared.
    const auto second = RunVantle(folder, ThreeRounds(folder, "b"));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::vector<int> scores = Scores(first.out);
    // The count is checked first: with no scores found, the loop below would pass without checking
    // anything.
    ASSERT_EQ(scores.size(), 3u) << first.out;
    for (int s : scores) EXPECT_GT(s, 0);
    EXPECT_EQ(Scores(second.out), scores);
}

TEST(Autoplay, ARecordedRoundReplaysToTheSameDump) {
    apptest::TempFolder folder;
    const auto record = folder / "round.txt";
    const auto live = folder / "live.json";
    const auto replay = folder / "replay.json";
    const auto played =
        RunVantle(folder, {"--headless", "--seed", "4", "--size", "540x960", "--data-dir",
                           (folder / "a").string(), "--autoplay", "1", "--rounds", "1", "--record",
                           record.string(), "--dump-state", live.string()});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(Scores(played.out).size(), 1u);
    // The replay has the same seed and size and a fresh data folder, but no --autoplay: the
    // recorded file takes the bot's place as the source of input. Both runs must begin from the
    // same state for the recorded input to meet the same game.
    const auto replayed = RunVantle(folder, {"--headless", "--seed", "4", "--size", "540x960",
                                             "--data-dir", (folder / "b").string(), "--script",
                                             record.string(), "--dump-state", replay.string()});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    const std::string a = apptest::ReadFile(live);
    // Two empty dumps would compare equal, so the live one must have content before the comparison
    // means anything.
    ASSERT_FALSE(a.empty());
    // Compared inside EXPECT_TRUE so that a mismatch prints the short message instead of both
    // dumps in full.
    EXPECT_TRUE(a == apptest::ReadFile(replay)) << "the replay's dump differs";
}

}  // namespace
