// The difficulty report's figures per mode: the median of an even count, the
// nearest-rank 90th percentile, shares and means over the mode's own rounds
// only, and a mode without rounds.
#include "app/autoplay/AutoplayReport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace app::autoplay {
namespace {

RoundResult Round(int mode, int score, int hits, int fastHits, double seconds, int coins) {
    RoundResult r;
    r.mode = mode;
    r.score = score;
    r.hits = hits;
    r.fastHits = fastHits;
    r.seconds = seconds;
    r.coins = coins;
    return r;
}

TEST(AutoplayReport, FiguresOfEachModeComeFromItsOwnRounds) {
    const std::vector<RoundResult> rounds = {
        Round(1, 10, 10, 1, 20, 12), Round(3, 40, 30, 0, 90, 35), Round(1, 30, 30, 2, 40, 40),
        Round(1, 20, 20, 0, 30, 22), Round(1, 40, 40, 7, 50, 90), Round(3, 60, 40, 4, 110, 60),
    };
    struct Case {
        int mode, rounds;
        double mean, median, p90, seconds, coins, fastShare, hits;
    } cases[] = {
        // Scores 10, 20, 30, 40: median between the middle two, p90 the 4th of 4 (rank 3.6 up).
        {1, 4, 25, 25, 40, 35, 41, 10.0 / 100, 25},
        // Mode 3.5 counts a hit twice: more score than hits.
        {3, 2, 50, 50, 60, 100, 47.5, 4.0 / 70, 35},
        {2, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const ModeFigures f = FiguresOf(rounds, c.mode);
        EXPECT_EQ(f.rounds, c.rounds) << "mode " << c.mode;
        EXPECT_DOUBLE_EQ(f.meanScore, c.mean) << "mode " << c.mode;
        EXPECT_DOUBLE_EQ(f.medianScore, c.median) << "mode " << c.mode;
        EXPECT_DOUBLE_EQ(f.p90Score, c.p90) << "mode " << c.mode;
        EXPECT_DOUBLE_EQ(f.meanSeconds, c.seconds) << "mode " << c.mode;
        EXPECT_DOUBLE_EQ(f.coinsPerRound, c.coins) << "mode " << c.mode;
        EXPECT_DOUBLE_EQ(f.fastShare, c.fastShare) << "mode " << c.mode;
        EXPECT_DOUBLE_EQ(f.hitsPerRound, c.hits) << "mode " << c.mode;
    }
}

TEST(AutoplayReport, TheReportHasARowPerModeAndEveryRoundsScoreInOrder) {
    const std::vector<RoundResult> rounds = {Round(2, 7, 7, 0, 10, 7), Round(2, 3, 3, 0, 5, 3)};
    const std::string text = FormatReport(rounds, {1, 2}, "About.");
    EXPECT_NE(text.find("About."), std::string::npos);
    EXPECT_NE(text.find("| 1 | 0 | 0.0 |"), std::string::npos) << text;
    EXPECT_NE(text.find("| 2 | 2 | 5.0 | 5.0 | 7 | 7.5 | 5.0 | 0.0 % | 5.0 |"), std::string::npos)
        << text;
    EXPECT_NE(text.find("scores 1: \n"), std::string::npos) << text;
    EXPECT_NE(text.find("scores 2: 7, 3\n"), std::string::npos) << text;
}

// Making the report again replaces only its marked section: the written analysis around it
// survives, a new file gets a title and markers, and a file without markers is refused.
TEST(AutoplayReport, MadeAgainItReplacesOnlyItsMarkedSection) {
    const std::string begins(kReportBegins), ends(kReportEnds);
    const std::string analysis = "# Difficulty report\n\nIntro.\n\n" + begins + "\nold table\n" +
                                 ends + "\n\n## Reading it\n\nMode 3 is dark.\n";
    struct Case {
        const char* name;
        std::optional<std::string> existing;
        std::optional<std::string> expected;
    } cases[] = {
        {"analysis kept", analysis,
         "# Difficulty report\n\nIntro.\n\n" + begins + "\nnew table\n" + ends +
             "\n\n## Reading it\n\nMode 3 is dark.\n"},
        {"new file", std::nullopt,
         "# Difficulty report\n\n" + begins + "\nnew table\n" + ends + "\n"},
        {"no markers", std::string("# Notes written by hand\n"), std::nullopt},
        {"end marker missing", "x\n" + begins + "\ntable\n", std::nullopt},
        {"end marker before the begin", ends + "\n" + begins + "\n", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HasReportSection(c.existing), c.expected.has_value()) << c.name;
        EXPECT_EQ(SpliceReport(c.existing, "new table\n"), c.expected) << c.name;
    }
    // Made twice, the file is the same as made once.
    const auto once = SpliceReport(analysis, "new table\n");
    ASSERT_TRUE(once);
    EXPECT_EQ(SpliceReport(once, "new table\n"), once);
}

}  // namespace
}  // namespace app::autoplay
