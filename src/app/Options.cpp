#include "app/Options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <iostream>

#include "app/ToolCommands.h"
#include "content/L10n.h"

namespace app {

namespace {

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
            return !s.empty() && end == s.c_str() + s.size() && v >= low && v <= high
                       ? std::string{}
                       : fmt::format("expected {} (a number from {} to {}), not '{}'", what, low,
                                     high, s);
        },
        "", "number");
}

}  // namespace

std::optional<ScreenSize> ParseScreenSize(std::string_view text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = ParseWhole<int>(text.substr(0, x));
    const auto h = ParseWhole<int>(text.substr(x + 1));
    constexpr int kMaxSide = 16384;
    if (!w || !h || *w < 1 || *h < 1 || *w > kMaxSide || *h > kMaxSide) return std::nullopt;
    return ScreenSize{*w, *h};
}

std::optional<harness::ScreenshotRequest> ParseScreenshotRequest(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto frame = ParseWhole<std::uint64_t>(text.substr(0, colon));
    const std::string_view file = text.substr(colon + 1);
    if (!frame || file.empty()) return std::nullopt;
    return harness::ScreenshotRequest{*frame, std::string(file)};
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    return ParseCommandLine(argc, argv, ToolCommands(), std::cout, std::cerr);
}

ParseResult ParseCommandLine(int argc, const char* const* argv,
                             const std::vector<ToolCommand>& tools, std::ostream& out,
                             std::ostream& err) {
    CLI::App cli{
        "Vantle: a one-touch arcade game.\n"
        "Without --headless it opens a window; with it, it runs fixed 1/60 s frames\n"
        "as fast as the CPU allows, the same for the same seed and script.",
        "vantle"};
    cli.set_version_flag("--version", VANTLE_VERSION, "Print the version and exit");
    Options o;
    std::optional<std::string> seed, frames, size, dataDir, script, dumpState, record, ads,
        adsConfig;
    std::optional<std::string> autoplay, rounds, reaction, turnSpeed, report;
    std::vector<std::string> screenshots;

    cli.add_flag("--headless", o.headless, "No window and no audio device; fixed 1/60 s frames");
    // Numbers are read as text and checked here: CLI11 would wrap "-5" into a huge unsigned value.
    cli.add_option("--seed", seed, "Seed of the random source (same seed and input: same run)")
        ->type_name("N")
        ->check(WholeNumber("a seed"));
    cli.add_option("--frames", frames, "Run this many frames, then exit")
        ->type_name("N")
        ->check(WholeNumber("a number of frames"));
    cli.add_option("--size", size,
                   "Screen size in pixels (default 1080x1920); in a window, its size in points "
                   "(default 540x960)")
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
                   "Folder for saves, preferences and caches instead of the user's folders")
        ->type_name("DIR");
    cli.add_option("--script", script, "Input script to play (lines 'at FRAME COMMAND')")
        ->type_name("FILE")
        ->check(CLI::Validator(
            [](std::string& s) {
                std::error_code ec;
                return std::filesystem::is_regular_file(s, ec) ? std::string{}
                                                               : "no script file '" + s + "'";
            },
            "", "script"));
    cli.add_option("--dump-state", dumpState, "Write the state as JSON to FILE at exit")
        ->type_name("FILE");
    cli.add_option("--screenshot", screenshots, "Write a PNG of frame FRAME to FILE (repeatable)")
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
        ->type_name("FILE");
    cli.add_flag("-v,--verbose", o.verbose, "Print debug log lines too (with each frame's time)");
    cli.add_flag("--software-renderer", o.softwareRenderer,
                 "Draw the window with the software renderer, without a GPU driver");
    cli.add_option("--ads", ads,
                   "Advertising network: 'test' (local test adverts, the default) "
                   "or 'none'")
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
        ->type_name("FILE");
    CLI::Option* autoplayOption =
        cli.add_option("--autoplay", autoplay,
                       "A bot plays mode MODE (1 to 5) round after round, through touches")
            ->type_name("MODE")
            ->check(WholeBetween("a play mode", 1, 5));
    cli.add_option("--autoplay-report", report,
                   "The bot plays every mode (all unlocked, in a fresh data folder) and writes "
                   "its figures per mode to FILE")
        ->type_name("FILE")
        ->excludes(autoplayOption);
    cli.add_option("--rounds", rounds, "The bot stops after N rounds (of each mode for the report)")
        ->type_name("N")
        ->check(WholeBetween("a number of rounds", 1, 1000000));
    cli.add_flag("--unlock-modes", o.unlockModes,
                 "Opens every play mode in the data folder for good (as if the best scores added "
                 "up to 150), so that --autoplay 2 to 5 can play from a first start");
    cli.add_flag("--bot-detours", o.botDetours,
                 "The bot also pauses some rounds, doubles some rounds' coins with the rewarded "
                 "advert, changes a setting or visits the customise screen on menu visits, and "
                 "prints the objects alive and the memory at each menu visit");
    cli.add_option("--bot-reaction", reaction, "Seconds the bot sees the arrows late (default 0.2)")
        ->type_name("SECONDS")
        ->check(NumberBetween("a reaction time in seconds", 0, 2));
    cli.add_option("--bot-turn-speed", turnSpeed,
                   "Radians per second the bot turns the beam at most (default 18)")
        ->type_name("RAD")
        ->check(NumberBetween("a turning speed in radians per second", 0.5, 200));

    std::vector<std::vector<std::string>> toolArguments(tools.size());
    std::vector<CLI::Option*> toolOptions;
    for (std::size_t i = 0; i < tools.size(); ++i) {
        const ToolCommand& tool = tools[i];
        CLI::Option* option = tool.arguments.empty()
                                  ? cli.add_flag(tool.flag, tool.help)
                                  : cli.add_option(tool.flag, toolArguments[i], tool.help)
                                        ->expected(static_cast<int>(tool.arguments.size()))
                                        ->type_name(Join(tool.arguments, " "));
        for (CLI::Option* other : toolOptions) option->excludes(other);
        toolOptions.push_back(option);
    }

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::CallForAllHelp&) {
        out << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << '\n';
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        err << "vantle: " << e.what() << "\nRun 'vantle --help' for the options.\n";
        return {std::nullopt, 2};
    }

    if (seed) o.seed = *ParseWhole<std::uint64_t>(*seed);
    if (frames) o.frames = *ParseWhole<std::uint64_t>(*frames);
    if (size) o.size = ParseScreenSize(*size);
    if (dataDir) o.dataDir = *dataDir;
    if (script) o.script = *script;
    if (dumpState) o.dumpState = *dumpState;
    if (record) o.record = *record;
    if (ads) o.ads = *ads == "none" ? AdNetworkChoice::None : AdNetworkChoice::Test;
    if (adsConfig) o.adsConfig = *adsConfig;
    o.locale = locale;
    if (autoplay) o.autoplay = *ParseWhole<int>(*autoplay);
    if (report) o.autoplayReport = *report;
    if (rounds) o.rounds = *ParseWhole<int>(*rounds);
    if (reaction) o.botReactionSeconds = std::strtof(reaction->c_str(), nullptr);
    if (turnSpeed) o.botMaxTurn = std::strtof(turnSpeed->c_str(), nullptr);
    for (const std::string& s : screenshots) o.screenshots.push_back(*ParseScreenshotRequest(s));
    for (std::size_t i = 0; i < tools.size(); ++i)
        if (toolOptions[i]->count() > 0) o.tool = ToolInvocation{tools[i], toolArguments[i]};
    for (int i = 1; i < argc; ++i) o.arguments.emplace_back(argv[i]);
    return {std::move(o), 0};
}

}  // namespace app
