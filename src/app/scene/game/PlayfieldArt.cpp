/*
 * Converts between the screen or its art and world units, giving the playfield builders one common
 * scale.
 */
#include <fmt/format.h>

#include "app/scene/game/Playfield.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"

namespace app::game {

float PlayfieldWidth(engine::Engine& engine) {
    const engine::Screen& screen = engine.Service<engine::Screen>();
    // Without a known height, 9:16 is assumed, which avoids dividing by zero and gives 5.625
    // units.
    const float aspect = screen.height > 0
                             ? static_cast<float>(screen.width) / static_cast<float>(screen.height)
                             : 9.0f / 16.0f;
    return 2 * PLAYFIELD_HALF_HEIGHT * aspect;
}

std::shared_ptr<const engine::Sprite> WorldSprite(engine::Engine& engine, std::string_view name,
                                                  float scale) {
    auto base = engine.Service<engine::Resources>().LoadSpriteOrPlaceholder(
        fmt::format("sprites/{}", name));
    // Copied so that the new scale does not alter the loaded sprite.
    auto sprite = std::make_shared<engine::Sprite>(*base);
    // More pixels per unit draw smaller: scale 0.5 gives 384.
    sprite->pixelsPerUnit = ART_PIXELS_PER_UNIT / scale;
    return sprite;
}

}  // namespace app::game
