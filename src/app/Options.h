// Command-line options of the `vantle` executable.
//
// ParseCommandLine reads argv into Options, or says why not: --help and
// --version print and end the process with 0; an unknown option or a bad value
// prints one clear line to stderr and ends it with 2 (a mistyped option names the
// option it is nearest to). Values are checked here
// (sizes, frames, screenshot requests); whether files can be read or written is
// checked when the run starts.
//
// Tool commands (--save-decode FILE, --bench-physics N, --sampler, ...) come from
// a table (ToolCommands.h): each entry adds its option here and, when given,
// replaces the normal run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/harness/RunSession.h"

namespace app {

struct Options;

/// One tool command of the table: an option with a fixed number of arguments
/// that runs `run` instead of the game and returns the process exit code.
struct ToolCommand {
    std::string flag;                    // "--save-encode"
    std::vector<std::string> arguments;  // names for --help, e.g. {"JSONFILE", "OUT"}
    std::string help;
    std::function<int(const std::vector<std::string>& arguments, const Options& options)> run;
};

struct ToolInvocation {
    ToolCommand command;
    std::vector<std::string> arguments;
};

struct ScreenSize {
    int width = 1080;
    int height = 1920;
    bool operator==(const ScreenSize&) const = default;
};

/// Which advertising network the run uses (--ads).
enum class AdNetworkChoice {
    Test,  // the local test ad network (the default)
    None,  // no adverts: the empty wrapper
};

struct Options {
    bool headless = false;
    std::uint64_t seed = 1;
    std::optional<std::uint64_t> frames;  // run this many frames, then exit
    std::optional<ScreenSize> size;       // --size WxH: the screen in pixels
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> dumpState;
    std::optional<std::filesystem::path> record;
    std::vector<harness::ScreenshotRequest> screenshots;
    bool verbose = false;
    /// --software-renderer: the window draws with SDL's software renderer and shows the
    /// picture without a GPU driver (smaller and quicker to start where the GPU is emulated).
    bool softwareRenderer = false;
    AdNetworkChoice ads = AdNetworkChoice::Test;
    /// --ads-config FILE: the test ad network's settings instead of the shipped ones.
    std::optional<std::filesystem::path> adsConfig;
    /// --autoplay MODE: the bot plays mode 1 to 5 round after round.
    std::optional<int> autoplay;
    /// --autoplay-report FILE: the bot plays every mode and writes its figures to FILE.
    std::optional<std::filesystem::path> autoplayReport;
    /// --rounds N: the bot stops after N rounds (of each mode, for the report).
    std::optional<int> rounds;
    float botReactionSeconds = 0.2f;  // --bot-reaction: how late the bot sees the arrows
    float botMaxTurn = 18.0f;         // --bot-turn-speed: radians per second at most
    bool botDetours = false;          // --bot-detours: pauses and settings changes (soak)
    /// --locale CODE: the run's language, instead of the player's choice or the device's.
    std::optional<std::string> locale;
    bool unlockModes = false;         // --unlock-modes: every play mode open in the data folder
    std::optional<ToolInvocation> tool;
    /// The command line as given (for the record's header).
    std::vector<std::string> arguments;
};

struct ParseResult {
    std::optional<Options> options;  // empty: exit with `exitCode`
    int exitCode = 0;
};

/// Parses argv with the tool commands of ToolCommands().
ParseResult ParseCommandLine(int argc, const char* const* argv);
/// Parses argv with the given tool commands; help and errors go to `out` / `err`.
ParseResult ParseCommandLine(int argc, const char* const* argv,
                             const std::vector<ToolCommand>& tools, std::ostream& out,
                             std::ostream& err);

/// The option among `names` ("--headless", ...) that `given` most likely mistypes (one
/// or two letters off), or none when none is that close.
std::optional<std::string> NearestOption(std::string_view given,
                                         const std::vector<std::string>& names);

/// "WxH" with both sides from 1 to 16384 pixels.
std::optional<ScreenSize> ParseScreenSize(std::string_view text);
/// "FRAME:FILE" with a whole FRAME of 0 or more and a non-empty FILE.
std::optional<harness::ScreenshotRequest> ParseScreenshotRequest(std::string_view text);

}  // namespace app
