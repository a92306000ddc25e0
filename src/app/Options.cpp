/*
 * Turns argv into Options in three stages. First each option is registered with CLI11, bound to a
 * local variable and mostly given a validator that words its own error message. Then the parse
 * runs, and help, version and errors leave it as exceptions that become an exit code with no
 * options. Last, the accepted texts are converted into the fields of Options. The conversions
 * dereference their results without a test, so every text converted that way needs a validator
 * that uses the same parser, or one at least as strict. The small parsers at the top serve both
 * stages.
 */
#include "app/Options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <iostream>

#include "app/HelpFormatter.h"
#include "app/ToolCommands.h"
#include "content/L10n.h"

namespace app {

namespace {

// Succeeds only when the whole text is one number that fits T. from_chars skips no white space and
// takes no plus sign, and the test of `end` refuses trailing characters: "12x" stops at the x and
// gives nothing. A minus sign is refused for unsigned types, and a value too large for T comes
// back as an error in `ec`.
template <class T>
std::optional<T> ParseWhole(std::string_view s) {
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::string Join(const std::vector<std::string>& words, std::string_view separator) {
    std::string out;
    for (const auto& w : words) {
        if (!out.empty()) out += separator;
        out += w;
    }
    return out;
}

CLI::Validator WholeNumber(std::string what) {
    // CLI11 reads an empty string from a validator as success and any other text as the error
    // message. The lambda owns its copy of `what`, because it runs during the parse, long after
    // this function has returned.
    return CLI::Validator(
        [what = std::move(what)](std::string& s) {
            return ParseWhole<std::uint64_t>(s)
                       ? std::string{}
                       : "expected " + what + " (a whole number of 0 or more), not '" + s + "'";
        },
        "", "whole number");
}

/// A whole number from `low` to `high`.
CLI::Validator WholeBetween(std::string what, int low, int high) {
    return CLI::Validator(
        [what = std::move(what), low, high](std::string& s) {
            const auto v = ParseWhole<int>(s);
            // The optional is tested before it is dereferenced, so text that is no number takes
            // the same message as a number out of range. Both ends are allowed.
            return v && *v >= low && *v <= high
                       ? std::string{}
                       : fmt::format("expected {} (a whole number from {} to {}), not '{}'", what,
                                     low, high, s);
        },
        "", "whole number");
}

/// A decimal number from `low` to `high`.
CLI::Validator NumberBetween(std::string what, double low, double high) {
    return CLI::Validator(
        [what = std::move(what), low, high](std::string& s) {
            char* end = nullptr;
            const double v = std::strtod(s.c_str(), &end);
            // strtod reports how far it read, so the pointer comparison refuses trailing text such
            // as "0.2s". The range test is written as two positive comparisons, which are both
            // false for "nan", so that is refused along with infinity.
            return !s.empty() && end == s.c_str() + s.size() && v >= low && v <= high
                       ? std::string{}
                       : fmt::format("expected {} (a number from {} to {}), not '{}'", what, low,
                                     high, s);
        },
        "", "number");
}

/// Edits (insert, delete, replace one character) that turn `a` into `b`.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    // One row of the edit distance table is enough. Before round i, row[j] is the cost of turning
    // the first i - 1 characters of `a` into the first j of `b`; the starting row is j insertions
    // from an empty text. For "sed" and "seed" the rows run 0 1 2 3 4, then 1 0 1 2 3, then 2 1 0
    // 1 2, then 3 2 1 1 1, and the last entry gives 1.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, since it is the diagonal neighbour of the next
            // column. The minimum weighs deleting from `a`, inserting from `b`, and replacing,
            // which costs nothing when the characters match.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

/// Why a file given to --script cannot be read as one, or nothing when it can.
std::string ScriptFileProblem(const std::string& s) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The overload with an error code does not throw, so an unreadable path becomes a message as
    // well. Links are followed: a link to a regular file passes.
    const fs::file_status status = fs::status(s, ec);
    switch (status.type()) {
        case fs::file_type::regular:
            return {};
        case fs::file_type::not_found:
            return "no script file '" + s + "'";
        case fs::file_type::directory:
            return "the script '" + s + "' is a folder, not a file";
        case fs::file_type::fifo:
            return "the script '" + s +
                   "' is a FIFO (a named pipe); a script is read whole before the run starts: "
                   "give a regular file";
        default:
            // With `ec` set the system's reason is given; without it the path exists but is
            // something else, such as a device or a socket.
            return ec ? "the script '" + s + "' cannot be read (" + ec.message() + ")"
                      : "the script '" + s + "' is not a regular file";
    }
}

}  // namespace

std::optional<std::string> NearestOption(std::string_view given,
                                         const std::vector<std::string>& names) {
    // Only the part before "=" is compared, so "--sed=5" is measured as "--sed". Without "=" find
    // gives npos and substr keeps the whole text.
    const std::string_view flag = given.substr(0, given.find('='));
    std::optional<std::string> best;
    std::size_t bestDistance = 0;
    for (const std::string& name : names) {
        const std::size_t d = EditDistance(flag, name);
        // The strict comparison lets the first of several equally near names win, so the order of
        // `names` decides ties.
        if (!best || d < bestDistance) {
            best = name;
            bestDistance = d;
        }
    }
    // Close enough to be a slip of the fingers: two edits, fewer for short names.
    const std::size_t allowed = flag.size() <= 5 ? 1 : 2;
    // The dashes count in the length: "--sed" has 5 characters and is allowed one edit, which
    // reaches "--seed". From 6 characters on, two edits are allowed. An exact match gives no
    // suggestion, as it is no typing slip, and an empty list of names gives none either.
    if (!best || bestDistance == 0 || bestDistance > allowed) return std::nullopt;
    return best;
}

std::optional<ScreenSize> ParseScreenSize(std::string_view text) {
    // Splits at the first x of either case, so "10x20x30" leaves "20x30" as the height, which is
    // no whole number and fails.
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = ParseWhole<int>(text.substr(0, x));
    const auto h = ParseWhole<int>(text.substr(x + 1));
    constexpr int kMaxSide = 16384;
    // ParseWhole<int> lets negative numbers through, so the lower bound is tested here. Missing
    // numbers are ruled out first, which makes the dereferences valid.
    if (!w || !h || *w < 1 || *h < 1 || *w > kMaxSide || *h > kMaxSide) return std::nullopt;
    return ScreenSize{*w, *h};
}

std::optional<harness::ScreenshotRequest> ParseScreenshotRequest(std::string_view text) {
    // The first colon ends the frame number, and later ones belong to the file name: "120:a:b.png"
    // is frame 120 and file "a:b.png".
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto frame = ParseWhole<std::uint64_t>(text.substr(0, colon));
    const std::string_view file = text.substr(colon + 1);
    if (!frame || file.empty()) return std::nullopt;
    return harness::ScreenshotRequest{*frame, std::string(file)};
}

namespace {

/// One line per argument the parser did not take: an unknown option (with the option it
/// most likely mistypes), or a word that is not an option at all.
void ReportUnknownArguments(const CLI::App& cli, const CLI::ExtrasError& e, std::ostream& err) {
    // Long names only, with the dashes put back, because CLI11 stores them bare while
    // NearestOption compares them with the text as typed.
    std::vector<std::string> names;
    for (const CLI::Option* option : cli.get_options())
        for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
    for (const std::string& extra : cli.remaining()) {
        if (extra.rfind('-', 0) != 0) {
            err << "vantle: '" << extra << "' is not an option (options start with --)\n";
            continue;
        }
        // A single-dash argument gets no suggestion, as the names it would be compared with all
        // start with two dashes.
        const auto nearest = extra.rfind("--", 0) == 0 ? NearestOption(extra, names) : std::nullopt;
        err << "vantle: unknown option '" << extra << "'"
            << (nearest ? "; did you mean " + *nearest + "?" : std::string{}) << '\n';
    }
    // Keeps the error from going unexplained should the parser list no leftover arguments.
    if (cli.remaining().empty()) err << "vantle: " << e.what() << '\n';
    err << "Run 'vantle --help' for the options.\n";
}

}  // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    return ParseCommandLine(argc, argv, ToolCommands(), std::cout, std::cerr);
}

ParseResult ParseCommandLine(int argc, const char* const* argv,
                             const std::vector<ToolCommand>& tools, std::ostream& out,
                             std::ostream& err) {
    CLI::App cli{
        "Vantle: a one-touch arcade game.\n"
        "Without --headless it opens a window and plays until you close it (or until\n"
        "--frames or a script's quit ends it); with --headless it runs fixed 1/60 s\n"
        "frames as fast as the CPU allows, the same for the same seed and script.",
        "vantle"};
    cli.formatter(std::make_shared<HelpFormatter>());
    cli.footer(
        "A tool command runs instead of the game; give one at a time. --autoplay and "
        "--autoplay-report go one at a time too.\n"
        "\n"
        "Exit codes: 0 fine; 1 something asked for failed during the run (a dump, a "
        "screenshot, a tap on a missing element, no display); 2 the run could not start "
        "(a bad option or script).\n"
        "\n"
        "The saves and preferences live in the data folder: 'vantle --where' prints it "
        "(--data-dir DIR moves it).");
    const std::string kRun = "The run", kFiles = "Files in and out", kBot = "The bot",
                      kTools = "Tool commands";
    cli.set_help_flag("-h,--help", "Print this help and exit")->group(kRun);
    cli.set_version_flag("--version", VANTLE_VERSION, "Print the version and exit")->group(kRun);
    // The options below write straight into these variables, which therefore have to stay in place
    // until the parse is over. An optional left empty means the option was not given, and the
    // default in Options then stands.
    Options o;
    std::optional<std::string> seed, frames, size, dataDir, script, dumpState, record, ads,
        adsConfig;
    std::optional<std::string> autoplay, rounds, reaction, turnSpeed, report;
    std::vector<std::string> screenshots;

    cli.add_flag("--headless", o.headless,
                 "No window and no audio device; fixed 1/60 s frames (needs --frames, a script "
                 "that quits, or --rounds with the bot)")
        ->group(kRun);
    // Numbers are read as text and checked here: CLI11 would wrap "-5" into a huge unsigned value.
    cli.add_option("--seed", seed,
                   "Seed of the random source (default 1; same seed and input: same run)")
        ->group(kRun)
        ->type_name("N")
        ->check(WholeNumber("a seed"));
    cli.add_option("--frames", frames,
                   "Run this many frames, then exit (without it a window stays until you close "
                   "it or a script quits)")
        ->group(kRun)
        ->type_name("N")
        ->check(WholeNumber("a number of frames"));
    cli.add_option("--size", size,
                   "Screen size in pixels (headless default 1080x1920); in a window, its size in "
                   "points (default 540x960, shrunk to fit a smaller display)")
        ->group(kRun)
        ->type_name("WxH")
        ->check(CLI::Validator(
            [](std::string& s) {
                return ParseScreenSize(s) ? std::string{}
                                          : "expected WxH in pixels from 1 to 16384, e.g. "
                                            "1080x1920, not '" +
                                                s + "'";
            },
            "", "size"));
    cli.add_option("--data-dir", dataDir,
                   "Folder for saves, preferences and caches instead of the user's folders "
                   "(--where prints the one in use)")
        ->group(kFiles)
        ->type_name("DIR");
    cli.add_option("--script", script, "Input script to play (lines 'at FRAME COMMAND')")
        ->group(kFiles)
        ->type_name("FILE")
        ->check(CLI::Validator([](std::string& s) { return ScriptFileProblem(s); }, "", "script"));
    cli.add_option("--dump-state", dumpState, "Write the state as JSON to FILE at exit")
        ->group(kFiles)
        ->type_name("FILE");
    // expected(1) makes each use take one value, so a word after it is not swallowed into the
    // vector. TakeAll then gathers the values of repeated uses instead of refusing the second.
    cli.add_option("--screenshot", screenshots,
                   "Write a PNG of frame FRAME to FILE (may be given several times)")
        ->group(kFiles)
        ->type_name("FRAME:FILE")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->check(CLI::Validator(
            [](std::string& s) {
                return ParseScreenshotRequest(s)
                           ? std::string{}
                           : "expected FRAME:FILE with a whole FRAME, e.g. 120:shot.png, not '" +
                                 s + "'";
            },
            "", "screenshot"));
    cli.add_option("--record", record, "Write the run's input to FILE as a script, for replays")
        ->group(kFiles)
        ->type_name("FILE");
    cli.add_flag("-v,--verbose", o.verbose, "Print debug log lines too (with each frame's time)")
        ->group(kRun);
    cli.add_flag("--software-renderer", o.softwareRenderer,
                 "Draw the window with the software renderer, without a GPU driver")
        ->group(kRun);
    cli.add_option("--ads", ads,
                   "Advertising network: 'test' (local test adverts, the default) "
                   "or 'none'")
        ->group(kRun)
        ->type_name("NETWORK")
        ->check(CLI::Validator(
            [](std::string& s) {
                return s == "test" || s == "none" ? std::string{}
                                                  : "expected 'test' or 'none', not '" + s + "'";
            },
            "", "network"));
    std::optional<std::string> locale;
    cli.add_option("--locale", locale,
                   "The run's language (" + Join(Language::L10n::DECLARED_LOCALES, ", ") +
                       "), instead of the one chosen in the settings or the device's")
        ->group(kRun)
        ->type_name("CODE")
        ->check(CLI::Validator(
            [](std::string& s) {
                return Language::L10n::LocaleValid(s)
                           ? std::string{}
                           : "unknown locale '" + s + "'; the game's locales are " +
                                 Join(Language::L10n::DECLARED_LOCALES, ", ");
            },
            "", "locale"));
    cli.add_option("--ads-config", adsConfig,
                   "Settings of the test ad network (delays, fill rates) instead of "
                   "assets/Config/testAdNetwork.json")
        ->group(kFiles)
        ->type_name("FILE");
    // Kept so that --autoplay-report can name it in excludes().
    CLI::Option* autoplayOption =
        cli.add_option("--autoplay", autoplay,
                       "A bot plays mode MODE (1 to 5) round after round, through touches")
            ->group(kBot)
            ->type_name("MODE")
            ->check(WholeBetween("a play mode", 1, 5));
    cli.add_option("--autoplay-report", report,
                   "The bot plays every mode (all unlocked, in a fresh data folder) and writes "
                   "its figures per mode to FILE (needs --rounds; not with --autoplay)")
        ->group(kBot)
        ->type_name("FILE")
        ->excludes(autoplayOption);
    cli.add_option("--rounds", rounds, "The bot stops after N rounds (of each mode for the report)")
        ->group(kBot)
        ->type_name("N")
        ->check(WholeBetween("a number of rounds", 1, 1000000));
    cli.add_flag("--unlock-modes", o.unlockModes,
                 "Opens every play mode in the data folder for good (as if the best scores added "
                 "up to 150), so that --autoplay 2 to 5 can play from a first start")
        ->group(kBot);
    cli.add_flag("--bot-detours", o.botDetours,
                 "The bot also pauses some rounds, doubles some rounds' coins with the rewarded "
                 "advert, changes a setting or visits the customise screen on menu visits, and "
                 "prints the objects alive and the memory at each menu visit")
        ->group(kBot);
    cli.add_option("--bot-reaction", reaction, "Seconds the bot sees the arrows late (default 0.2)")
        ->group(kBot)
        ->type_name("SECONDS")
        ->check(NumberBetween("a reaction time in seconds", 0, 2));
    cli.add_option("--bot-turn-speed", turnSpeed,
                   "Radians per second the bot turns the beam at most (default 18)")
        ->group(kBot)
        ->type_name("RAD")
        ->check(NumberBetween("a turning speed in radians per second", 0.5, 200));

    // Sized once, before the loop, because each tool option holds a reference to its element;
    // growing the vector later would leave those references dangling. The index i ties together
    // the tool, its arguments and its entry in toolOptions.
    std::vector<std::vector<std::string>> toolArguments(tools.size());
    std::vector<CLI::Option*> toolOptions;
    for (std::size_t i = 0; i < tools.size(); ++i) {
        const ToolCommand& tool = tools[i];
        // A tool without arguments has to be a flag, or CLI11 would expect a value after it. The
        // others take exactly as many values as the tool has argument names, and --help shows
        // those names.
        CLI::Option* option = tool.arguments.empty()
                                  ? cli.add_flag(tool.flag, tool.help)
                                  : cli.add_option(tool.flag, toolArguments[i], tool.help)
                                        ->expected(static_cast<int>(tool.arguments.size()))
                                        ->type_name(Join(tool.arguments, " "));
        option->group(kTools);
        // Excluding the tools registered before it covers every pair, as CLI11 applies an
        // exclusion in both directions. With three tools the second excludes the first, and the
        // third excludes both.
        for (CLI::Option* other : toolOptions) option->excludes(other);
        toolOptions.push_back(option);
    }

    // The handlers for single kinds have to come before ParseError, their common base class, which
    // would otherwise catch a request for help and end it with exit code 2. Requests for help or
    // the version go to `out` with code 0, errors to `err` with code 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::CallForAllHelp&) {
        out << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::CallForVersion& e) {
        // The exception's text is the version string given to set_version_flag.
        out << e.what() << '\n';
        return {std::nullopt, 0};
    } catch (const CLI::ExtrasError& e) {
        ReportUnknownArguments(cli, e, err);
        return {std::nullopt, 2};
    } catch (const CLI::ParseError& e) {
        err << "vantle: " << e.what() << "\nRun 'vantle --help' for the options.\n";
        return {std::nullopt, 2};
    }

    // From here on the parse has succeeded and the validators have passed each text, which is why
    // the parse results are dereferenced unchecked. Loosening a validator without changing its
    // conversion would dereference an empty optional.
    if (seed) o.seed = *ParseWhole<std::uint64_t>(*seed);
    if (frames) o.frames = *ParseWhole<std::uint64_t>(*frames);
    if (size) o.size = ParseScreenSize(*size);
    if (dataDir) o.dataDir = *dataDir;
    if (script) o.script = *script;
    if (dumpState) o.dumpState = *dumpState;
    if (record) o.record = *record;
    // The validator admits only the two names, so whatever is not "none" is "test".
    if (ads) o.ads = *ads == "none" ? AdNetworkChoice::None : AdNetworkChoice::Test;
    if (adsConfig) o.adsConfig = *adsConfig;
    o.locale = locale;
    if (autoplay) o.autoplay = *ParseWhole<int>(*autoplay);
    if (report) o.autoplayReport = *report;
    if (rounds) o.rounds = *ParseWhole<int>(*rounds);
    // NumberBetween has already checked that the whole text is a number in range, so strtof needs
    // no end pointer.
    if (reaction) o.botReactionSeconds = std::strtof(reaction->c_str(), nullptr);
    if (turnSpeed) o.botMaxTurn = std::strtof(turnSpeed->c_str(), nullptr);
    for (const std::string& s : screenshots) o.screenshots.push_back(*ParseScreenshotRequest(s));
    // The exclusions leave at most one tool with a count, so `o.tool` is not overwritten by a
    // second one. count() is used because a tool without arguments leaves its argument vector
    // empty either way.
    for (std::size_t i = 0; i < tools.size(); ++i)
        if (toolOptions[i]->count() > 0) o.tool = ToolInvocation{tools[i], toolArguments[i]};
    // Starts at 1 to leave out the program's name.
    for (int i = 1; i < argc; ++i) o.arguments.emplace_back(argv[i]);
    return {std::move(o), 0};
}

}  // namespace app
