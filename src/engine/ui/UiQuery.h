// Finding UI objects by name and listing them, for tools: the automation
// harness's `tap ELEMENT` command and the "gui" block of its state dump.
//
// A UI object is a live scene object with a RectTransform (templates are not
// part of the scene). Rectangles are screen pixels (origin bottom left, y up);
// a rectangle under a world-space canvas is projected through the main camera
// (its bounding box; empty without a main camera). The returned pointers are
// valid until the scene next changes: use them at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Screen.h"

namespace engine {

class Engine;
class GameObject;
class RectTransform;

struct UiElementInfo {
    GameObject* object = nullptr;
    std::string name;
    std::string path;
    /// The component type that says what the object is: its first pointer handler (a
    /// control), else its first other component that is neither a graphic nor layout
    /// (a GUI element), else its first graphic, else "RectTransform".
    std::string kind;
    /// Active in the hierarchy with a non-zero alpha through its alpha groups.
    bool visible = false;
    /// Visible, its alpha groups interactable and blocking the pointer, and (for the
    /// engine's controls: Button, Slider, InputField) the control itself interactable.
    bool interactable = false;
    PixelRect rect{};
    /// What it shows as text: an input field's text, else what its UiText reads as (markup
    /// removed, line breaks as "\n"); none for an object with neither.
    std::optional<std::string> text;
};

/// The rectangle on screen (see the header); none under a world-space canvas without a
/// main camera.
std::optional<PixelRect> ScreenRectOf(const RectTransform& rect);

/// The first active UI object named exactly `name`, depth-first over the scene; nullptr.
GameObject* FindUiObject(Engine& engine, std::string_view name);
/// The centre of that object's rectangle on screen; none when there is no such object.
std::optional<Vec2> UiObjectScreenCentre(Engine& engine, std::string_view name);

/// Every UI object, inactive ones too, depth-first in child order.
std::vector<UiElementInfo> ListUiElements(Engine& engine);
/// The same for one object; none when it has no RectTransform.
std::optional<UiElementInfo> DescribeUiElement(GameObject& object);

}  // namespace engine
