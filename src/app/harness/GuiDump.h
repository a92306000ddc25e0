// The "gui" block of the state dump:
//
//   { "screen": NAME | null, "popup": NAME | null, "dialog": NAME | null,
//     "elements": [ { "name", "path", "kind", ["state",] "visible", "interactable",
//                     "rect": [x, y, w, h], ["text"] } ... ] }
//
// The elements are every UI object of the scene (engine::ListUiElements),
// inactive ones too, depth-first; rectangles are screen pixels, rounded like
// every number of the dump; "text" is an input field's text or what a text
// reads as, without markup (absent for other objects). The GUI manager fills the header: the names
// of the current screen, popup and dialog (null when there is none or no GUI) and, optionally, a
// state for the objects it knows (written after "kind" when it gives one) and which of them refuse
// taps although the canvas would deliver them (a framework button that is not interactable: its
// "interactable" is then false, as a tap does nothing).
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app::harness {

struct GuiDumpHeader {
    std::optional<std::string> screen;
    std::optional<std::string> popup;
    std::optional<std::string> dialog;
    /// The GUI's state of an element ("Open", "Closed", ...), or none for objects it does
    /// not know.
    std::function<std::optional<std::string>(engine::GameObject&)> stateOf;
    /// True for an object whose own control ignores taps (none: every object takes them).
    std::function<bool(engine::GameObject&)> refusesTaps;
};

nlohmann::ordered_json BuildGuiBlock(engine::Engine& engine, const GuiDumpHeader& header = {});

}  // namespace app::harness
