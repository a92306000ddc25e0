/*
 * Feeds argument lists to the command-line parser in-process and checks what comes back: filled-in
 * options, or an exit code with text on the output or error stream. The cases go through one
 * helper that supplies the program name and captures both streams, so no process is started. The
 * suite covers accepted values, refused ones with their messages, the help text and the spelling
 * suggestions. One case carries the parsed options on into the run itself, to show that a tool
 * command replaces the game and that its return value becomes the run's.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/AppTestSupport.h"
#include "app/Run.h"

namespace app {
namespace {

// What one parse leaves behind. The options are empty after --help and after a refused command
// line; exitCode then tells the two apart, 0 for help and 2 for a refusal.
struct Parsed {
    ParseResult result;
    std::string out, err;
};

Parsed Parse(std::vector<std::string> args, const std::vector<ToolCommand>& tools = {}) {
    // The parser gets a C-style argument list, whose first entry is the program name, so the tests
    // pass only what follows it.
    args.insert(args.begin(), "vantle");
    std::vector<const char*> argv;
    argv.reserve(args.size());
    // These pointers refer to the strings held in args, so args must not grow or change between
    // this loop and the parse. The list has no closing null; its length is passed as the count.
    for (const auto& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    Parsed p{ParseCommandLine(static_cast<int>(argv.size()), argv.data(), tools, out, err), "", ""};
    p.out = out.str();
    p.err = err.str();
    return p;
}

TEST(Options, ReadsEveryRunOption) {
    apptest::TempFolder folder;
    const auto script = folder / "s.txt";
    // The script has to exist before parsing, because a --script path without a file is refused
    // (see the bad command lines below). The dump, screenshot and record files are only named here
    // and are not created by the test.
    apptest::WriteFile(script, "at 1 quit\n");
    const Parsed p = Parse({"--headless",   "--seed",        "42",
                            "--frames",     "600",           "--size",
                            "720x1280",     "--data-dir",    "data",
                            "--script",     script.string(), "--dump-state",
                            "d.json",       "--screenshot",  "10:a.png",
                            "--screenshot", "0:b:c.png",     "--record",
                            "r.txt",        "--verbose",     "--software-renderer"});
    // Stops the test here on a refusal, since the next line dereferences the options.
    ASSERT_TRUE(p.result.options) << p.err;
    const Options& o = *p.result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.frames, 600u);
    EXPECT_EQ(o.size, (ScreenSize{720, 1280}));
    EXPECT_EQ(o.dataDir, std::filesystem::path("data"));
    EXPECT_EQ(o.script, script);
    EXPECT_EQ(o.dumpState, std::filesystem::path("d.json"));
    EXPECT_EQ(o.record, std::filesystem::path("r.txt"));
    // Each --screenshot adds a request, kept in the order given. The frame ends at the first
    // colon, so "0:b:c.png" is frame 0 and the file "b:c.png".
    const std::vector<harness::ScreenshotRequest> shots = {{10, "a.png"}, {0, "b:c.png"}};
    EXPECT_EQ(o.screenshots, shots);
    EXPECT_TRUE(o.verbose);
    EXPECT_TRUE(o.softwareRenderer);
    EXPECT_FALSE(o.tool);
}

// A command line that must be refused, with a fragment of the error text it must produce. The
// fragment is searched for, not compared whole, so it can be as short as the option's name.
struct BadCommandLine {
    std::vector<std::string> args;
    std::string message;
};

class OptionsBadCommandLine : public testing::TestWithParam<BadCommandLine> {};

// Whatever the mistake, the refusal has the same shape: no options, exit code 2, the reason and a
// pointer to --help on the error stream, and nothing on the output stream.
TEST_P(OptionsBadCommandLine, ExitsWithTwoAndSaysWhy) {
    const Parsed p = Parse(GetParam().args);
    EXPECT_FALSE(p.result.options);
    EXPECT_EQ(p.result.exitCode, 2);
    EXPECT_NE(p.err.find(GetParam().message), std::string::npos) << p.err;
    EXPECT_NE(p.err.find("Run 'vantle --help' for the options."), std::string::npos);
    EXPECT_TRUE(p.out.empty());
}

// The values sit at the edges of what is accepted: a zero width (0x100), a height that is too
// large (100x99999), a frame with no file after the colon (5:), a path that exists but is a folder
// (/), and options given without their value. In "--seeed=4" the suggestion names only the option,
// without the value.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsBadCommandLine,
    testing::Values(
        BadCommandLine{{"--bogus"}, "unknown option '--bogus'\n"},
        BadCommandLine{{"--headles"}, "unknown option '--headles'; did you mean --headless?"},
        BadCommandLine{{"--seeed=4"}, "did you mean --seed?"},
        BadCommandLine{{"stray"}, "'stray' is not an option"},
        BadCommandLine{{"--frames", "-5"}, "--frames: expected a number of frames"},
        BadCommandLine{{"--frames", "1.5"}, "not '1.5'"}, BadCommandLine{{"--frames"}, "--frames"},
        BadCommandLine{{"--seed", "abc"}, "--seed: expected a seed"},
        BadCommandLine{{"--size", "1080"}, "--size: expected WxH"},
        BadCommandLine{{"--size", "0x100"}, "--size: expected WxH"},
        BadCommandLine{{"--size", "100x99999"}, "--size: expected WxH"},
        BadCommandLine{{"--screenshot", "shot.png"}, "--screenshot: expected FRAME:FILE"},
        BadCommandLine{{"--screenshot", "x:shot.png"}, "--screenshot: expected FRAME:FILE"},
        BadCommandLine{{"--screenshot", "5:"}, "--screenshot: expected FRAME:FILE"},
        BadCommandLine{{"--script", "/no/such/script.txt"}, "no script file '/no/such/script.txt'"},
        BadCommandLine{{"--script", "/"}, "the script '/' is a folder, not a file"},
        BadCommandLine{{"--ads", "live"}, "--ads: expected 'test' or 'none', not 'live'"},
        BadCommandLine{{"--ads"}, "--ads"},
        BadCommandLine{{"--locale", "en-GB"},
                       "unknown locale 'en-GB'; the game's locales are en-US, es-ES, pt-BR, "
                       "fr-FR, de-DE, it-IT, pl-PL, tr-TR, ru-RU"},
        BadCommandLine{{"--locale"}, "--locale"}));

TEST(Options, LocaleIsTheRunsLanguageAndAbsentByDefault) {
    // An empty command line is valid, so the options can be read directly. The locale stays unset
    // instead of holding a default code.
    EXPECT_FALSE(Parse({}).result.options->locale);
    const Parsed p = Parse({"--locale", "ru-RU"});
    ASSERT_TRUE(p.result.options) << p.err;
    EXPECT_EQ(p.result.options->locale, "ru-RU");
}

TEST(Options, AdsDefaultToTheTestNetworkAndNoneSwitchesThemOff) {
    const Parsed byDefault = Parse({});
    ASSERT_TRUE(byDefault.result.options);
    EXPECT_EQ(byDefault.result.options->ads, AdNetworkChoice::Test);
    EXPECT_FALSE(byDefault.result.options->adsConfig);
    // A fills file may be named even when ads are switched off: the two options are stored
    // independently, and the path is kept as written.
    const Parsed none = Parse({"--ads", "none", "--ads-config", "fills.json"});
    ASSERT_TRUE(none.result.options) << none.err;
    EXPECT_EQ(none.result.options->ads, AdNetworkChoice::None);
    EXPECT_EQ(none.result.options->adsConfig, std::filesystem::path("fills.json"));
}

TEST(Options, HelpListsEveryOptionAndExitsWithZero) {
    // A tool's help entry is put together from its flag and its argument names, which is why
    // "--save-encode JSONFILE OUT" is expected below. The handler is left empty because --help
    // runs no tool.
    const std::vector<ToolCommand> tools = {
        {"--save-encode", {"JSONFILE", "OUT"}, "Encode a save", {}}};
    const Parsed p = Parse({"--help"}, tools);
    EXPECT_FALSE(p.result.options);
    EXPECT_EQ(p.result.exitCode, 0);
    for (const char* option :
         {"--headless", "--seed N", "--frames N", "--size WxH", "--data-dir DIR", "--script FILE",
          "--dump-state FILE", "--screenshot FRAME:FILE", "--record FILE", "--verbose",
          "--software-renderer", "--locale CODE", "--help", "--version",
          "--save-encode JSONFILE OUT"})
        EXPECT_NE(p.out.find(option), std::string::npos) << option << "\n" << p.out;
}

TEST(Options, HelpIsWrappedForATerminalWithoutCli11Notation) {
    // One tool with arguments and one without, so that both forms of entry are held to the width
    // limit and the notation check.
    const std::vector<ToolCommand> tools = {
        {"--save-encode", {"JSONFILE", "OUT"}, "Encode a save", {}},
        {"--sampler", {}, "Framework sampler", {}}};
    const std::string help = Parse({"--help"}, tools).out;
    std::istringstream lines(help);
    std::string line;
    while (std::getline(lines, line)) EXPECT_LE(line.size(), 79u) << line;
    // Fragments of the notation CLI11 puts into its own help, for exclusions, argument counts,
    // required options and value types.
    for (const char* notation : {"Excludes", " x 2", "REQUIRED", "TEXT"})
        EXPECT_EQ(help.find(notation), std::string::npos) << notation << "\n" << help;
    // What a newcomer asks first: how long a run lasts, how big the window is, where the
    // files are.
    for (const char* answer : {"until you close", "540x960", "--where"})
        EXPECT_NE(help.find(answer), std::string::npos) << answer << "\n" << help;
}

// The suggestion ignores anything from the equals sign on: "--sample=x" is compared as "--sample"
// and gives "--sampler". A name that already exists gets no suggestion, and neither does one too
// far from all the others, such as "--zz".
TEST(Options, AMistypedOptionIsMatchedToTheNearestOneOnly) {
    const std::vector<std::string> names = {"--headless", "--help",   "--seed",
                                            "--size",     "--frames", "--sampler"};
    struct Case {
        const char* given;
        std::optional<std::string> nearest;
    };
    for (const Case& c : std::vector<Case>{{"--headles", "--headless"},
                                           {"--hedless", "--headless"},
                                           {"--framse", "--frames"},
                                           {"--sede", "--seed"},
                                           {"--frames=3", std::nullopt},  // a name that exists
                                           {"--sample=x", "--sampler"},
                                           {"--zz", std::nullopt},
                                           {"--window", std::nullopt}})
        EXPECT_EQ(NearestOption(c.given, names), c.nearest) << c.given;
}

TEST(Options, AToolCommandTakesItsArgumentsAndRunsInsteadOfTheGame) {
    std::vector<std::string> seen;
    const std::vector<ToolCommand> tools = {
        {"--save-encode",
         {"JSONFILE", "OUT"},
         "Encode a save",
         [&](const std::vector<std::string>& args, const Options&) {
             // The handler stores its arguments in a local of the test, so seen is declared before
             // the tools and outlives them.
             seen = args;
             return 5;
         }},
        {"--sampler", {}, "Framework sampler", [](const auto&, const Options&) { return 0; }},
    };
    const Parsed p = Parse({"--save-encode", "in.json", "out.sav"}, tools);
    ASSERT_TRUE(p.result.options) << p.err;
    ASSERT_TRUE(p.result.options->tool);
    EXPECT_EQ(p.result.options->tool->command.flag, "--save-encode");
    // Run returns the handler's own value. 5 differs from the parser's 0 and 2, so it can only
    // have come from the handler.
    EXPECT_EQ(app::Run(*p.result.options, AppHooks{}), 5);
    EXPECT_EQ(seen, (std::vector<std::string>{"in.json", "out.sav"}));

    // A tool without arguments leaves "--headless" to be read as an ordinary option and not as its
    // argument.
    const Parsed flag = Parse({"--sampler", "--headless"}, tools);
    ASSERT_TRUE(flag.result.options && flag.result.options->tool);
    EXPECT_TRUE(flag.result.options->tool->arguments.empty());
    // One argument where two are needed, and two tools on one command line, are both refused as
    // bad usage.
    EXPECT_EQ(Parse({"--save-encode", "only-one"}, tools).result.exitCode, 2);
    EXPECT_EQ(Parse({"--sampler", "--save-encode", "a", "b"}, tools).result.exitCode, 2);
}

}  // namespace
}  // namespace app
