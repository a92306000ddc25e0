// The table of tool commands: options that run something other than the game
// (a save decoder, a physics benchmark, the framework sampler). Each entry is a
// few lines in ToolCommands.cpp; Options adds its flag and Run calls it.
#pragma once

#include <vector>

#include "app/Options.h"

namespace app {

const std::vector<ToolCommand>& ToolCommands();

}  // namespace app
