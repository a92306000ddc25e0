// "Spawner": the pool of gameplay arrows, kept under "Arrows". The menu's
// decorations and the reset between rounds join this object when they are
// built (they find the spawner beside them).
#include "app/scene/game/Playfield.h"
#include "gameplay/SceneNames.h"
#include "gameplay/spawner.h"

namespace app::game {

engine::GameObject& BuildSpawner(engine::Engine& engine, engine::GameObject& arrowTemplate) {
    engine::Scene& scene = engine.GetScene();
    engine::GameObject& container = scene.CreateObject("Arrows");
    engine::GameObject& o = scene.CreateObject(Gameplay::SceneNames::SPAWNER);
    auto& pool = o.AddComponent<Gameplay::spawner>();
    pool.szczalka_pod = &arrowTemplate;
    pool.objectsContainer = &container;
    return o;
}

}  // namespace app::game
