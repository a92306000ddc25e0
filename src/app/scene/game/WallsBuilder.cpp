// "WallsOfDeath": four trigger bars around the field. Arrows start on a ring
// of radius 10 / 1.7 ≈ 5.9 units around the centre (the screen is 10 units
// high whatever its shape), so the walls stand beyond that ring plus an
// arrow's length, and beyond the widest screen's sides.
#include <algorithm>

#include "app/scene/game/Playfield.h"
#include "engine/physics/BoxCollider2D.h"
#include "gameplay/SceneNames.h"

namespace app::game {

namespace {
// Scene values.
constexpr float SPAWN_RING = 2 * PLAYFIELD_HALF_HEIGHT / 1.7f;  // world units
constexpr float CLEARANCE = 2.0f;                               // world units beyond the ring
constexpr float THICKNESS = 1.0f;                               // world units
}  // namespace

void BuildWalls(engine::Engine& engine) {
    engine::GameObject& walls = engine.GetScene().CreateObject(Gameplay::SceneNames::WALLS);
    const float inner = std::max(SPAWN_RING, PlayfieldWidth(engine) / 2) + CLEARANCE;
    const float centre = inner + THICKNESS / 2;
    const float span = 2 * (inner + THICKNESS);
    walls.AddComponent<engine::BoxCollider2D>(engine::Vec2{span, THICKNESS},
                                              engine::Vec2{0, centre}, true);
    walls.AddComponent<engine::BoxCollider2D>(engine::Vec2{span, THICKNESS},
                                              engine::Vec2{0, -centre}, true);
    walls.AddComponent<engine::BoxCollider2D>(engine::Vec2{THICKNESS, span},
                                              engine::Vec2{centre, 0}, true);
    walls.AddComponent<engine::BoxCollider2D>(engine::Vec2{THICKNESS, span},
                                              engine::Vec2{-centre, 0}, true);
}

}  // namespace app::game
