/*
 * Turns finished rounds into figures per mode and a Markdown report, and splices a report into an
 * existing document. FormatReport gets each table row from FiguresOf, then walks the results again
 * for the raw scores. SpliceReport replaces what lies between two markers, so text around them
 * survives, and HasReportSection tells beforehand whether it can. Everything works on strings and
 * values passed in, with no state kept between calls.
 */
#include "app/autoplay/AutoplayReport.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace app::autoplay {

namespace {

/// The nearest-rank percentile of sorted values (p from 0 to 100).
double Percentile(const std::vector<int>& sorted, double p) {
    if (sorted.empty()) return 0;
    // Ranks count from 1: ten scores at p = 90 give rank 9, which is index 8. The clamp below
    // lifts the rank 0 that p = 0 gives to the first score.
    const auto rank =
        static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

double Median(const std::vector<int>& sorted) {
    if (sorted.empty()) return 0;
    const std::size_t n = sorted.size();
    // Dividing by 2.0 keeps the half: middle scores 3 and 4 give 3.5.
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
}

}  // namespace

ModeFigures FiguresOf(const std::vector<RoundResult>& results, int mode) {
    ModeFigures f;
    f.mode = mode;
    std::vector<int> scores;
    double seconds = 0, coins = 0, hits = 0, fast = 0;
    for (const RoundResult& r : results) {
        if (r.mode != mode) continue;
        scores.push_back(r.score);
        seconds += r.seconds;
        coins += r.coins;
        hits += r.hits;
        fast += r.fastHits;
    }
    f.rounds = static_cast<int>(scores.size());
    // A mode without rounds keeps its zeros, and the divisions by n below are never reached.
    if (scores.empty()) return f;
    std::sort(scores.begin(), scores.end());
    const double n = static_cast<double>(scores.size());
    double sum = 0;
    for (int s : scores) sum += s;
    f.meanScore = sum / n;
    f.medianScore = Median(scores);
    f.p90Score = Percentile(scores, 90);
    f.meanSeconds = seconds / n;
    f.coinsPerRound = coins / n;
    // Pooled over all hits, not averaged per round: 1 fast of 2 hits and 0 of 8 give 0.1, not
    // 0.25.
    f.fastShare = hits > 0 ? fast / hits : 0;
    f.hitsPerRound = hits / n;
    return f;
}

std::string FormatReport(const std::vector<RoundResult>& results, const std::vector<int>& modes,
                         const std::string& about) {
    std::string out = about + "\n\n";
    out +=
        "| mode | rounds | mean score | median | p90 | mean round (s) | coins per round | "
        "fast-spin share of hits | hits per round |\n|---|---|---|---|---|---|---|---|---|\n";
    for (int mode : modes) {
        const ModeFigures f = FiguresOf(results, mode);
        // The arguments must follow the column order of the header above. The p90 needs no
        // decimals because it is one of the scores, while the median can end in .5.
        out += fmt::format(
            "| {} | {} | {:.1f} | {:.1f} | {:.0f} | {:.1f} | {:.1f} | {:.1f} % | {:.1f} |\n", mode,
            f.rounds, f.meanScore, f.medianScore, f.p90Score, f.meanSeconds, f.coinsPerRound,
            100 * f.fastShare, f.hitsPerRound);
    }
    out += "\nScores of every round, in the order played:\n\n```\n";
    for (int mode : modes) {
        std::vector<int> scores;
        for (const RoundResult& r : results)
            if (r.mode == mode) scores.push_back(r.score);
        out += fmt::format("scores {}: {}\n", mode, fmt::join(scores, ", "));
    }
    out += "```\n";
    return out;
}

namespace {

struct SectionPlace {
    std::size_t begin;  // just after the begin marker's line
    std::size_t end;    // at the start of the end marker
};

std::optional<SectionPlace> FindSection(const std::string& text) {
    const std::size_t open = text.find(kReportBegins);
    if (open == std::string::npos) return std::nullopt;
    const std::size_t lineEnd = text.find('\n', open);
    if (lineEnd == std::string::npos) return std::nullopt;
    // Searching from the begin marker's line onwards ignores an end marker that stands earlier in
    // the text.
    const std::size_t close = text.find(kReportEnds, lineEnd);
    if (close == std::string::npos) return std::nullopt;
    return SectionPlace{lineEnd + 1, close};
}

}  // namespace

bool HasReportSection(const std::optional<std::string>& existing) {
    // No document at all counts as fine, since SpliceReport then creates one; a document that is
    // present but empty does not.
    return !existing || FindSection(*existing).has_value();
}

std::optional<std::string> SpliceReport(const std::optional<std::string>& existing,
                                        const std::string& section) {
    if (!existing)
        return fmt::format("# Difficulty report\n\n{}\n{}{}\n", kReportBegins, section,
                           kReportEnds);
    const std::optional<SectionPlace> place = FindSection(*existing);
    if (!place) return std::nullopt;
    // Both markers stay in place, so the next run finds the section again. The section should end
    // in a newline, as FormatReport's does, to keep the end marker on its own line.
    return existing->substr(0, place->begin) + section + existing->substr(place->end);
}

}  // namespace app::autoplay
