// The UI building blocks scene builders use (our stand-in for an editor's
// prefabs): rectangles placed by anchor, images with the UI art's nine-slice
// borders, labels, pill and round buttons, and a row that centres its active
// children. Builders only create objects and components; nothing here runs
// hooks before the scene loads.
//
// Units are layout units of a 1080 x 1920 reference screen (the GUI root's
// canvas scaler maps them to the real screen). Colours are the game's palette.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "gui/buttons/ZumButton.h"

namespace engine {
class Engine;
}

namespace app::ui {

namespace palette {
inline constexpr engine::Color INK{0.14f, 0.17f, 0.28f, 1};       // text on light panels
inline constexpr engine::Color INK_SOFT{0.38f, 0.43f, 0.56f, 1};  // secondary text
inline constexpr engine::Color WHITE{1, 1, 1, 1};
inline constexpr engine::Color SHADE{0.03f, 0.05f, 0.12f, 0.62f};  // the blur overlay's darkening
inline constexpr engine::Color GOLD{1.0f, 0.80f, 0.25f, 1};
}  // namespace palette

/// A child object with a RectTransform filling its parent.
engine::GameObject& Stretched(engine::GameObject& parent, std::string name);
/// A child object with a RectTransform pinned at `anchor` of its parent, `position` from that
/// point, of `size`.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): anchor, position, size and pivot in a
// RectTransform's own order, in hundreds of calls; each is read by its place like a rectangle.
engine::GameObject& Placed(engine::GameObject& parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size,
                           engine::Vec2 pivot = {0.5f, 0.5f});

/// The UI sprite "sprites/<name>", with its nine-slice borders when it is UI art that has them.
std::shared_ptr<const engine::Sprite> UiSprite(engine::Engine& engine, std::string_view name);

/// An image of the sprite on `object` (sliced when the sprite has borders).
engine::UiImage& AddImage(engine::GameObject& object, std::string_view sprite,
                          engine::Color color = palette::WHITE);
/// A flat colour rectangle on `object`.
engine::UiImage& AddFill(engine::GameObject& object, engine::Color color);

struct LabelStyle {
    int size = 44;
    engine::Color color = palette::WHITE;
    bool bold = true;
    engine::UiText::Align align = engine::UiText::Align::Center;
    engine::UiText::VerticalAlign vertical = engine::UiText::VerticalAlign::Middle;
};
/// A text filling `object`'s rectangle (best fit down to 60 % of the size).
engine::UiText& AddLabel(engine::GameObject& object, std::string text,
                         const LabelStyle& style = {});

/// A button on `object` (its first graphic shows the pressed and covered looks) running `onClick`.
engine::Button& AddButton(engine::GameObject& object, std::function<void()> onClick = {});

/// The least touch area of a control, both ways, in layout units: 80 px on a 540 px wide phone
/// (about 9 mm). A smaller button gets a transparent "TouchArea" child of that size, centred on
/// it, that takes its touches; the art keeps its size.
inline constexpr float MIN_TOUCH_SIZE = 160;
/// Gives the control on `object` (of `size`) that touch area when it is smaller.
void EnsureTouchArea(engine::GameObject& object, engine::Vec2 size);

enum class PillStyle { Orange, White, Green };

/// A pill button: written with designated initialisers, naming what differs from the defaults
/// (`AddZumPillButton(card, {.name = "ZumButton.Play", .label = "{Play}", .size = {560, 170}})`).
struct PillDef {
    std::string name;  // the object's name ("ZumButton.Play")
    PillStyle style = PillStyle::Orange;
    std::string label;                // its text (a translation key, markup allowed)
    engine::Vec2 anchor{0.5f, 0.5f};  // the point of the parent it is pinned to
    engine::Vec2 position{};          // its centre, from that point
    engine::Vec2 size{460, 150};
    std::function<void()> onClick = {};  // none: the button does nothing of its own
    std::string labelName = "Label";     // the label's object ("UiText.<...>" by convention)
};
/// A pill button as the canvas's standard button.
engine::Button& AddPillButton(engine::GameObject& parent, PillDef def);
/// The same pill as the framework's own button (Gui::ZumButton): the pressed art while it is
/// held, the label sinking onto the lip with it; `onClick` joins its click list.
Gui::ZumButton& AddZumPillButton(engine::GameObject& parent, PillDef def);

/// A round icon button, orange (or white with a dark icon when `secondary`).
struct RoundButtonDef {
    std::string name;
    std::string icon;  // the UI sprite of its glyph ("icon_close")
    bool secondary = false;
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 position{};
    float diameter = 150;
    std::function<void()> onClick = {};
};
/// The same round button as the framework's own button: the pressed art while it is held,
/// the icon sinking with it; `onClick` joins its click list.
Gui::ZumButton& AddZumRoundButton(engine::GameObject& parent, RoundButtonDef def);
/// A round icon button as the canvas's standard button.
engine::Button& AddRoundButton(engine::GameObject& parent, RoundButtonDef def);

}  // namespace app::ui
