// The harness's view of the GUI: where a named GUI element is on the screen
// (for the script's `tap ELEMENT`) and the "gui" block of the state dump.
//
// Names: an object's full name ("Button.Play", "SingleScreen.MainMenu"), its
// GUI name, the part after the last "." ("Play", "MainMenu"), or its name
// without the type prefix, the part after the first "." ("Tab.splashes" for
// "ZumButton.Tab.splashes"). A full name wins;
// among the others, objects that take pointer events (buttons, sliders, fields)
// come first, and of those the topmost in draw order. Only active objects with a
// rectangle count, below the GUI manager, then any other active UI object of
// that exact name (what an SDK draws over the GUI, such as "AdClose");
// without a GUI manager, the first active UI object of that exact name
// (engine::UiObjectScreenCentre).
//
// The block is the canvas's list of UI objects (harness::BuildGuiBlock) with the
// GUI manager's part: "screen", "popup", "dialog" (GUI names, or null), the
// state ("Open", "Closed", "Zombie") of every GUI element, a framework button that
// is not interactable shown as not interactable (its taps do nothing), then "elemToOpen",
// "stack" (bottom first), "blur", "waitingOverlay" and "clickBlocker".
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
