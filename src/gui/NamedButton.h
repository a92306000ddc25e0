// The button type that GUI code looks up by name (a dialog's "Cancel", the
// generic message box's "NormalNext", the privacy popup's "Accept"): the GUI's
// own button, so such objects are named "ZumButton.<name>" by the naming
// convention. The canvas's standard buttons (engine::Button) are the ones the
// element base resets and gives click sounds.
#pragma once

#include <string>

#include "gui/buttons/ZumButton.h"

namespace Gui {

using NamedButton = ZumButton;

/// "ZumButton." + name: the object name of a named button.
inline std::string NamedButtonObject(std::string_view name) {
    return std::string(NamedButton::kTypeName) + "." + std::string(name);
}

}  // namespace Gui
