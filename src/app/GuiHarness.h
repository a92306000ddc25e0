// The harness's view of the GUI: where a named GUI element is on the screen
// (for the script's `tap ELEMENT`) and the "gui" block of the state dump.
//
// Names: an object's full name ("Button.Play", "SingleScreen.MainMenu") or its
// GUI name, the part after the last "." ("Play", "MainMenu"). A full name wins;
// among GUI names, elements that take pointer events (buttons, sliders, fields)
// come first, and of those the topmost in draw order. Only active objects with a
// rectangle count. Below the GUI manager when one exists, else the whole scene.
//
// The block: { "screen", "popup", "dialog" (GUI names, or null), "elemToOpen",
// "stack" (bottom first), "blur", "waitingOverlay", "clickBlocker",
// "elements": [ { "name", "kind", "state", "visible", "interactable",
// "rect": [x, y, w, h] } ] } with every GUI element below the manager, inactive
// ones included; kind is screen, popup, dialog, overlay or element; rect is in
// screen pixels. No GUI manager: no block.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace app {

std::optional<engine::Vec2> LocateGuiElement(engine::Engine& engine, std::string_view name);
std::optional<nlohmann::ordered_json> DumpGui(engine::Engine& engine);

}  // namespace app
