// The button type that GUI code looks up by name (a dialog's "Cancel", the
// generic message box's "NormalNext", the privacy popup's "Accept"): objects
// carrying one are named "<NamedButton's short name>.<name>".
//
// Until the framework's own button component exists this is the canvas's
// standard button, so such objects are named "Button.Cancel"; switching the
// alias to the framework button renames them to "ZumButton.Cancel".
#pragma once

#include "engine/ui/Button.h"

namespace Gui {

using NamedButton = engine::Button;

}  // namespace Gui
