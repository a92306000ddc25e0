// The playfield's backdrop: the background art as a world sprite behind
// everything (screen-space UI would cover the arrows), scaled evenly (its rings
// stay round) until it covers the camera's whole view with a margin, so a
// resized window shows no edge. Over it and the stains lies mode 3's veil
// (FieldDarkness), clear in every other mode.
#include <algorithm>

#include "app/scene/game/FieldDarkness.h"
#include "app/scene/game/Playfield.h"
#include "engine/render/SpriteRenderer.h"

namespace app::game {

namespace {
// Scene values.
constexpr float MARGIN = 1.3f;         // times the view's size
constexpr float VEIL_DEEPEST = 0.66f;  // the veil's opacity from 20 points of mode 3
constexpr float VEIL_EASE = 1.5f;      // opacity per second it moves by

void BuildFieldVeil(engine::Engine& engine) {
    engine::GameObject& o = engine.GetScene().CreateObject("FieldDarkness");
    auto sprite = WorldSprite(engine, "pixel");
    const engine::Vec2 art = sprite->WorldSize();
    const float size = std::max(PlayfieldWidth(engine), 2 * PLAYFIELD_HALF_HEIGHT) * MARGIN;
    o.SetLocalScale({size / art.x, size / art.y, 1});
    auto& renderer = o.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSortingOrder(layer::FIELD_VEIL);
    renderer.SetColor({0, 0, 0, 0});
    auto& darkness = o.AddComponent<FieldDarkness>();
    darkness.deepest = VEIL_DEEPEST;
    darkness.easePerSecond = VEIL_EASE;
}
}  // namespace

void BuildBackground(engine::Engine& engine) {
    engine::GameObject& o = engine.GetScene().CreateObject("PlayfieldBackground");
    auto sprite = WorldSprite(engine, "background");
    const engine::Vec2 art = sprite->WorldSize();
    const float width = PlayfieldWidth(engine) * MARGIN;
    const float height = 2 * PLAYFIELD_HALF_HEIGHT * MARGIN;
    const float scale = std::max(width / art.x, height / art.y);
    o.SetLocalScale({scale, scale, 1});
    auto& renderer = o.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSortingOrder(layer::BACKGROUND);
    BuildFieldVeil(engine);
}

}  // namespace app::game
