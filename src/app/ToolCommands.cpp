#include "app/ToolCommands.h"

#include <charconv>
#include <iostream>

#include "app/PhysicsBenchScene.h"
#include "app/SaveTool.h"
#include "app/scene/sampler/SamplerScene.h"

namespace app {

const std::vector<ToolCommand>& ToolCommands() {
    // An entry is the flag, its argument names, a help line and the function to run,
    // for example:
    //   {"--save-decode", {"FILE"}, "Print a save file as JSON",
    //    [](const std::vector<std::string>& args, const Options&) { return DecodeSave(args[0]); }},
    // A tool that runs the game with another scene calls RunGame with its own builder.
    static const std::vector<ToolCommand> tools = {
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
        {"--bench-physics",
         {"N"},
         "Time N arrows against the spinning beam, engine vs raw Box2D (use with --frames)",
         [](const std::vector<std::string>& args, const Options& o) {
             int bodies = 0;
             const std::string& a = args[0];
             auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), bodies);
             if (ec != std::errc{} || end != a.data() + a.size()) {
                 std::cerr << "vantle: --bench-physics: '" << a << "' is not a whole number\n";
                 return 2;
             }
             return RunPhysicsBench(bodies, o.frames.value_or(600), o.seed);
         }},
    };
    return tools;
}

}  // namespace app
