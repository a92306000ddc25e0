#include "app/ToolCommands.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <string_view>

#include "app/PhysicsBenchScene.h"
#include "app/SaveTool.h"
#include "app/scene/sampler/SamplerScene.h"
#include "engine/platform/AppFolders.h"

namespace app {

namespace {

/// `text` as a whole number of 0 or more below a billion, or none with a message on stderr.
std::optional<long> WholeNumber(const std::string& text, std::string_view flag) {
    long n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc{} || end != text.data() + text.size() || n < 0 || n >= 1000000000) {
        std::cerr << "vantle: " << flag << ": '" << text << "' is not a whole number\n";
        return std::nullopt;
    }
    return n;
}

/// Prints the data folder the run would use (--data-dir's, or the user's), without a
/// trailing separator so that "$(vantle --where)/GAMESAVE.json" names the save.
int PrintDataFolder(const Options& o) {
    engine::AppFolders folders;
    if (o.dataDir) folders.SetDataDir(*o.dataDir);
    std::filesystem::path folder = folders.DataFolder().lexically_normal();
    if (folder.has_parent_path() && folder.filename().empty()) folder = folder.parent_path();
    std::cout << folder.string() << '\n';
    return 0;
}

}  // namespace

const std::vector<ToolCommand>& ToolCommands() {
    // An entry is the flag, its argument names, a help line and the function to run,
    // for example:
    //   {"--save-decode", {"FILE"}, "Print a save file as JSON",
    //    [](const std::vector<std::string>& args, const Options&) { return DecodeSave(args[0]); }},
    // A tool that runs the game with another scene calls RunGame with its own builder.
    static const std::vector<ToolCommand> tools = {
        {"--where",
         {},
         "Print the data folder (the save GAMESAVE.json, preferences.json, analytics.jsonl) "
         "and exit; with --data-dir, that folder",
         [](const std::vector<std::string>&, const Options& o) { return PrintDataFolder(o); }},
        {"--sampler",
         {},
         "Run the framework sampler: its screens, popups, dialogs and overlays (headless or in a "
         "window)",
         [](const std::vector<std::string>&, const Options& o) { return sampler::RunSampler(o); }},
        {"--save-decode",
         {"FILE"},
         "Print a save file's JSON text (exit 1 and the error for a damaged file)",
         [](const std::vector<std::string>& args, const Options&) {
             return SaveDecode(args[0], std::cout, std::cerr);
         }},
        {"--save-encode",
         {"JSONFILE", "OUT"},
         "Write a save file from JSON text, durably (the previous OUT is kept as backup)",
         [](const std::vector<std::string>& args, const Options&) {
             return SaveEncode(args[0], args[1], std::cerr);
         }},
        {"--text-resource-encode",
         {"JSONFILE", "OUT"},
         "Write an enciphered text resource (such as the achievement definitions) from a plain "
         "JSON file",
         [](const std::vector<std::string>& args, const Options&) {
             return TextResourceEncode(args[0], args[1], std::cerr);
         }},
        {"--save-write-loop",
         {"A", "B", "OUT", "N"},
         "Write OUT N times from JSON files A and B in turn, printing 'begin K' / 'end K' "
         "around each write (for crash tests: tools/save_crash_test.sh)",
         [](const std::vector<std::string>& args, const Options&) {
             const auto count = WholeNumber(args[3], "--save-write-loop");
             if (!count) return 2;
             return SaveWriteLoop(args[0], args[1], args[2], *count, std::cout, std::cerr);
         }},
        {"--bench-physics",
         {"N"},
         "Time N arrows against the spinning beam, engine vs raw Box2D (use with --frames)",
         [](const std::vector<std::string>& args, const Options& o) {
             const auto bodies = WholeNumber(args[0], "--bench-physics");
             if (!bodies) return 2;
             return RunPhysicsBench(static_cast<int>(*bodies), o.frames.value_or(600), o.seed);
         }},
    };
    return tools;
}

}  // namespace app
