// Console: the component on the developer console's panel (the GUI object
// "Console.Console"). ConsoleManager finds the panel through it, shows and
// hides it by activating its object, and finds the command input
// ("Input.ConsoleCommand") and the visible log ("UiText.ConsoleLog") below it.
// Apply() runs the typed line as Return does, for a button. It holds no state.
#pragma once

#include "engine/core/Component.h"

namespace ZUM::Managers {

class Console : public engine::Component {
    VANTLE_COMPONENT(Console)
  public:
    /// Runs the typed line (ConsoleManager::ApplySettings); nothing without a console manager.
    void Apply();
};

}  // namespace ZUM::Managers
