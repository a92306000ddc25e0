#include "app/ToolCommands.h"

namespace app {

const std::vector<ToolCommand>& ToolCommands() {
    // An entry is the flag, its argument names, a help line and the function to run,
    // for example:
    //   {"--save-decode", {"FILE"}, "Print a save file as JSON",
    //    [](const std::vector<std::string>& args, const Options&) { return DecodeSave(args[0]); }},
    // A tool that runs the game with another scene calls RunGame with its own builder.
    static const std::vector<ToolCommand> tools = {};
    return tools;
}

}  // namespace app
