// "Spawner": the pool of gameplay arrows, kept under "Arrows". The menu's
// decorations and the reset between rounds join this object when they are
// built (they find the spawner beside them).
#include "app/scene/game/Playfield.h"
#include "gameplay/spawner.h"

namespace app::game {

namespace {
// Scene values.
constexpr float SPAWN_INTERVAL = 2.0f;  // seconds between arrows at 0 points
}  // namespace

engine::GameObject& BuildSpawner(engine::Engine& engine, engine::GameObject& arrowTemplate) {
    engine::Scene& scene = engine.GetScene();
    engine::GameObject& container = scene.CreateObject("Arrows");
    engine::GameObject& o = scene.CreateObject("Spawner");
    auto& pool = o.AddComponent<Gameplay::spawner>();
    pool.szczalka_pod = &arrowTemplate;
    pool.objectsContainer = &container;
    pool.przerwa = SPAWN_INTERVAL;
    return o;
}

}  // namespace app::game
