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

enum class PillStyle { Orange, White, Green };
/// A pill button named `name` (its label on "<labelName>" below it, "UiText.<...>" by the
/// naming convention when given) running `onClick`.
engine::Button& AddPillButton(engine::GameObject& parent, std::string name, PillStyle style,
                              std::string label, engine::Vec2 anchor, engine::Vec2 position,
                              engine::Vec2 size, std::function<void()> onClick = {},
                              std::string labelName = "Label");
/// The same pill as the framework's own button (Gui::ZumButton): the pressed art while it is
/// held, the label sinking onto the lip with it; `onClick` joins its click list.
Gui::ZumButton& AddZumPillButton(engine::GameObject& parent, std::string name, PillStyle style,
                                 std::string label, engine::Vec2 anchor, engine::Vec2 position,
                                 engine::Vec2 size, std::function<void()> onClick = {},
                                 std::string labelName = "Label");
/// The same round button as the framework's own button: the pressed art while it is held,
/// the icon sinking with it; `onClick` joins its click list.
Gui::ZumButton& AddZumRoundButton(engine::GameObject& parent, std::string name,
                                  std::string_view icon, bool secondary, engine::Vec2 anchor,
                                  engine::Vec2 position, float diameter = 150,
                                  std::function<void()> onClick = {});
/// A round icon button (orange, or white with a dark icon when `secondary`).
engine::Button& AddRoundButton(engine::GameObject& parent, std::string name, std::string_view icon,
                               bool secondary, engine::Vec2 anchor, engine::Vec2 position,
                               float diameter = 150, std::function<void()> onClick = {});

}  // namespace app::ui
