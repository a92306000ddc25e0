// The difficulty report of an autoplay run: per mode, how the bot fared over
// its rounds (rounds, mean, median and 90th-percentile score, mean round length,
// coins per round, the share of hits made with a fast spin, hits per round: in
// mode 3.5 a hit scores two), as a Markdown
// table, followed by every round's score per mode ("scores M: a, b, ...") for
// plotting tools.
#pragma once

#include <string>
#include <vector>

#include "app/autoplay/AutoplayBot.h"

namespace app::autoplay {

struct ModeFigures {
    int mode = 0;
    int rounds = 0;
    double meanScore = 0;
    double medianScore = 0;
    double p90Score = 0;
    double meanSeconds = 0;
    double coinsPerRound = 0;
    double fastShare = 0;  // of all hits, 0 to 1
    double hitsPerRound = 0;
};

/// Figures of the rounds played in `mode` (rounds 0 when there are none).
ModeFigures FiguresOf(const std::vector<RoundResult>& results, int mode);
/// The whole report; `about` is put under the title (how the run was made).
std::string FormatReport(const std::vector<RoundResult>& results, const std::vector<int>& modes,
                         const std::string& about);

}  // namespace app::autoplay
