// The playfield's backdrop: the background art as a world sprite behind
// everything (screen-space UI would cover the arrows), scaled evenly (its rings
// stay round) until it covers the camera's whole view with a margin, so a
// resized window shows no edge.
#include <algorithm>

#include "app/scene/game/Playfield.h"
#include "engine/render/SpriteRenderer.h"

namespace app::game {

namespace {
// Scene values.
constexpr float MARGIN = 1.3f;  // times the view's size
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
}

}  // namespace app::game
