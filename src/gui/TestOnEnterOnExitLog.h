// The debug line the enter/leave test screens and popups log from each hook:
// "TestOnEnterOnExit <object name> <hook>". Not part of the game.
#pragma once

#include <string_view>

namespace Gui {

class GuiElement;

void LogTestOnEnterOnExitHook(const GuiElement& element, std::string_view hook);

}  // namespace Gui
