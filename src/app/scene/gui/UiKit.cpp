/*
 * Creates the child objects and components that scene builders assemble into screens. Stretched
 * and Placed make the rectangles, UiSprite supplies art with its nine-slice borders, and the
 * image, fill and label helpers put graphics on objects that already exist. The button builders
 * combine these in two families: one ends in the canvas's engine::Button, the other in
 * Gui::ZumButton with a sprite swapper and sinking content. The only state kept here is the
 * constant border table.
 */
#include "app/scene/gui/UiKit.h"

#include <fmt/format.h>

#include <algorithm>

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "gui/buttons/ZumButtonContentOffset.h"
#include "gui/buttons/ZumSpriteSwapper.h"

namespace app::ui {

namespace {

// The rows of the table below are filled by position, so this field order (left, bottom, right,
// top) is the order of their four numbers.
struct Borders {
    float left, bottom, right, top;
};

/// The nine-slice borders of the UI art (assets/README.md), in sprite pixels.
const std::map<std::string, Borders, std::less<>>& UiArtBorders() {
    // Built once, on the first call. The transparent std::less<> lets UiSprite search with a
    // string_view without making a std::string first.
    static const std::map<std::string, Borders, std::less<>> borders = {
        {"panel", {56, 56, 56, 56}},
        {"panel_dark", {40, 40, 40, 40}},
        {"panel_inset", {32, 32, 32, 32}},
        {"button_normal", {64, 0, 64, 0}},
        {"button_pressed", {64, 0, 64, 0}},
        {"button_secondary_normal", {64, 0, 64, 0}},
        {"button_secondary_pressed", {64, 0, 64, 0}},
        {"button_green_normal", {64, 0, 64, 0}},
        {"button_green_pressed", {64, 0, 64, 0}},
        {"progress_fill", {20, 0, 20, 0}},
        {"progress_back", {20, 0, 20, 0}},
        {"slot_back", {40, 40, 40, 40}},
        {"slot_frame", {44, 44, 44, 44}},
        {"slot_frame_selected", {48, 48, 48, 48}},
        {"slot_frame_highlight", {48, 48, 48, 48}},
        {"slot_corners", {56, 56, 56, 56}},
    };
    return borders;
}

}  // namespace

engine::GameObject& Stretched(engine::GameObject& parent, std::string name) {
    engine::GameObject& o = parent.GetScene().CreateObject(std::move(name), &parent);
    o.AddComponent<engine::RectTransform>().Stretch();
    return o;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): see the header
engine::GameObject& Placed(engine::GameObject& parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, engine::Vec2 pivot) {
    engine::GameObject& o = parent.GetScene().CreateObject(std::move(name), &parent);
    auto& rect = o.AddComponent<engine::RectTransform>();
    // With both anchors on one point the parent's size plays no part: the size delta is the full
    // size, and the position is the distance from that point to the pivot.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return o;
}

// Loads the art and, when the table has a row for it, returns a copy that carries the borders. Art
// without a row comes back as loaded.
std::shared_ptr<const engine::Sprite> UiSprite(engine::Engine& engine, std::string_view name) {
    auto& resources = engine.Service<engine::Resources>();
    std::shared_ptr<const engine::Sprite> sprite =
        resources.LoadSpriteOrPlaceholder(fmt::format("sprites/{}", name));
    const auto& borders = UiArtBorders();
    // The table's keys are bare names, without the "sprites/" folder used for loading.
    auto it = borders.find(name);
    // A placeholder is not the real art, so the table's pixel borders would not match it.
    if (it == borders.end() || sprite->placeholder) return sprite;
    // The loaded sprite is const and held through a shared pointer, so the borders go on a copy
    // and other holders of the original are unaffected.
    auto sliced = std::make_shared<engine::Sprite>(*sprite);
    sliced->borderLeft = it->second.left;
    sliced->borderBottom = it->second.bottom;
    sliced->borderRight = it->second.right;
    sliced->borderTop = it->second.top;
    return sliced;
}

engine::UiImage& AddImage(engine::GameObject& object, std::string_view sprite,
                          engine::Color color) {
    auto& image = object.AddComponent<engine::UiImage>();
    std::shared_ptr<const engine::Sprite> s = UiSprite(object.GetScene().GetEngine(), sprite);
    // One border above zero is enough: the pill art has only left and right ones (64 + 64) and is
    // still sliced. This must be read before the sprite is moved away below.
    const bool sliced = s->borderLeft + s->borderRight + s->borderTop + s->borderBottom > 0;
    image.SetSprite(std::move(s));
    image.SetColor(color);
    if (sliced) image.SetMode(engine::UiImage::Mode::Sliced);
    return image;
}

engine::UiImage& AddFill(engine::GameObject& object, engine::Color color) {
    auto& image = object.AddComponent<engine::UiImage>();
    image.SetColor(color);
    return image;
}

engine::UiText& AddLabel(engine::GameObject& object, std::string text, const LabelStyle& style) {
    auto& label = object.AddComponent<engine::UiText>();
    label.SetText(std::move(text));
    label.SetFontSize(style.size);
    // Multiplying before dividing matters in whole numbers, since 6 / 10 alone would be 0. A size
    // of 44 gives 264 / 10 = 26 as the smallest size.
    label.SetBestFit(true, style.size * 6 / 10, style.size);
    label.SetColor(style.color);
    label.SetAlignment(style.align);
    label.SetVerticalAlignment(style.vertical);
    label.SetFont(style.bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    label.SetRaycastTarget(false);
    return label;
}

// Enlarges each side on its own: a 340 x 116 button gets a 340 x 160 area, and one of at least 160
// both ways gets none. The area is a child centred on the object, so the size of the art and the
// layout stay as they are.
void EnsureTouchArea(engine::GameObject& object, engine::Vec2 size) {
    if (size.x >= MIN_TOUCH_SIZE && size.y >= MIN_TOUCH_SIZE) return;
    engine::GameObject& area =
        Placed(object, "TouchArea", {0.5f, 0.5f}, {0, 0},
               {std::max(size.x, MIN_TOUCH_SIZE), std::max(size.y, MIN_TOUCH_SIZE)});
    AddFill(area, {1, 1, 1, 0});  // hit by touches, never seen
}

// The object's graphic should be added before this call, as the builders below do, because the
// button shows its looks on the first graphic.
engine::Button& AddButton(engine::GameObject& object, std::function<void()> onClick) {
    auto& button = object.AddComponent<engine::Button>();
    // A button under a popup or dialog is not interactable while it is covered; it only
    // darkens a little then (the blur does the rest) instead of fading out.
    engine::Button::LookColors colors;
    colors.disabled = {0.86f, 0.86f, 0.86f, 1};
    button.SetColors(colors);
    // An empty std::function throws when it is called, so it is not put on the click list.
    if (onClick) button.OnClick().Add(std::move(onClick));
    return button;
}

namespace {

/// The base name of a pill button's art ("<base>_normal", "<base>_pressed").
std::string PillSprite(PillStyle style) {
    // White has no branch of its own; it takes the last one, "button_secondary".
    return style == PillStyle::Orange  ? "button"
           : style == PillStyle::Green ? "button_green"
                                       : "button_secondary";
}

/// A pill button's one-line label, on the face above the art's 7 px lip.
engine::GameObject& PillLabel(engine::GameObject& button, std::string name, std::string label,
                              float height, PillStyle style) {
    // The offsets leave 24 units free at each side, 10 below and 4 above, so a 150 unit high pill
    // has 136 units for its text. The font size is 36 % of the height, cut to a whole number: a
    // height of 116 gives 41.
    engine::GameObject& text = Stretched(button, std::move(name));
    text.GetComponent<engine::RectTransform>()->SetOffsetMin({24, 10});
    text.GetComponent<engine::RectTransform>()->SetOffsetMax({-24, -4});
    AddLabel(text, std::move(label),
             {static_cast<int>(height * 0.36f),
              style == PillStyle::White ? palette::INK : palette::WHITE})
        .SetWrap(false);  // one line: best fit shrinks it instead
    return text;
}

}  // namespace

// The definition is taken by value so that its strings and callback can be moved out. Style and
// size are still read after those moves, which is fine because they are separate members.
engine::Button& AddPillButton(engine::GameObject& parent, PillDef def) {
    engine::GameObject& o = Placed(parent, std::move(def.name), def.anchor, def.position, def.size);
    AddImage(o, PillSprite(def.style) + "_normal");
    engine::Button& button = AddButton(o, std::move(def.onClick));
    PillLabel(o, std::move(def.labelName), std::move(def.label), def.size.y, def.style);
    EnsureTouchArea(o, def.size);
    return button;
}

namespace {

/// Makes `o` a framework button on the art "<sprite>_normal": the pressed art while it is
/// held, with `content` (a child: label or icon) sinking `sink` units onto the lip. The
/// effects go on before the button, which collects them when it is created.
Gui::ZumButton& MakeZumButton(engine::GameObject& o, const std::string& sprite,
                              engine::GameObject& content, float sink,
                              std::function<void()> onClick) {
    engine::Engine& engine = o.GetScene().GetEngine();
    auto& image = AddImage(o, sprite + "_normal");
    auto& swapper = o.AddComponent<Gui::ZumSpriteSwapper>();
    swapper.image = engine::Ref<engine::UiImage>(image);
    Gui::ButtonSpriteStates states;
    states.normalState = UiSprite(engine, sprite + "_normal");
    // In the border table each pill's pressed row equals its normal row, so the image mode
    // AddImage chose from the normal art suits both sprites. The round art has no rows and stays
    // unsliced.
    states.pressedState = UiSprite(engine, sprite + "_pressed");
    swapper.sprites.push_back(states);
    auto& offset = o.AddComponent<Gui::ZumButtonContentOffset>();
    offset.content = engine::Ref<engine::GameObject>(content);
    // Layout y grows upwards, so sinking is a negative offset.
    offset.pressedStateOffset = {0, -sink};
    auto& button = o.AddComponent<Gui::ZumButton>();
    if (onClick) button.onClick.Add(std::move(onClick));
    return button;
}

}  // namespace

Gui::ZumButton& AddZumPillButton(engine::GameObject& parent, PillDef def) {
    engine::GameObject& o = Placed(parent, std::move(def.name), def.anchor, def.position, def.size);
    // The label is made first because MakeZumButton needs it as the content that sinks.
    engine::GameObject& text =
        PillLabel(o, std::move(def.labelName), std::move(def.label), def.size.y, def.style);
    EnsureTouchArea(o, def.size);
    // The art's 7 px lip.
    return MakeZumButton(o, PillSprite(def.style), text, 7, std::move(def.onClick));
}

// The height follows the art's 152 x 160 shape, and the icon and the sink scale with the diameter.
// A diameter of 150 gives a height of about 157.9, an icon of 84 units raised by 4.5, and a sink
// of about 6.9.
Gui::ZumButton& AddZumRoundButton(engine::GameObject& parent, RoundButtonDef def) {
    const float d = def.diameter;
    engine::GameObject& o =
        Placed(parent, std::move(def.name), def.anchor, def.position, {d, d * 160.0f / 152.0f});
    // The height is always the larger side, so the width decides: a touch area is added for
    // diameters below 160, including the default of 150.
    EnsureTouchArea(o, {d, d * 160.0f / 152.0f});
    engine::GameObject& glyph =
        Placed(o, "Icon", {0.5f, 0.5f}, {0, d * 0.03f}, {d * 0.56f, d * 0.56f});
    AddImage(glyph, def.icon, def.secondary ? palette::INK : palette::WHITE)
        .SetRaycastTarget(false);
    // The 152 px wide art has the same 7 px lip as the pills.
    return MakeZumButton(o, def.secondary ? "button_round_secondary" : "button_round", glyph,
                         d * 7.0f / 152.0f, std::move(def.onClick));
}

// Uses the same proportions as AddZumRoundButton, so a change to the shape or icon size belongs in
// both. Here the icon is not tied to the pressed state and stays in place.
engine::Button& AddRoundButton(engine::GameObject& parent, RoundButtonDef def) {
    // The round art is 152 x 160: the face and its lip.
    const float d = def.diameter;
    engine::GameObject& o =
        Placed(parent, std::move(def.name), def.anchor, def.position, {d, d * 160.0f / 152.0f});
    EnsureTouchArea(o, {d, d * 160.0f / 152.0f});
    AddImage(o, def.secondary ? "button_round_secondary_normal" : "button_round_normal");
    engine::Button& button = AddButton(o, std::move(def.onClick));
    engine::GameObject& glyph =
        Placed(o, "Icon", {0.5f, 0.5f}, {0, d * 0.03f}, {d * 0.56f, d * 0.56f});
    AddImage(glyph, def.icon, def.secondary ? palette::INK : palette::WHITE)
        .SetRaycastTarget(false);
    return button;
}

}  // namespace app::ui
