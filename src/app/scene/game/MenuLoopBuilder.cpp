// The menu loop on the spawner's object: the menu's decorative arrows
// (MenuSpawner) and the gameplay reset between rounds (PauseGameScript), which
// the main menu screen starts when it has entered.
#include "app/scene/game/Playfield.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/MenuSpawner.h"
#include "gameplay/PauseGameScript.h"

namespace app::game {

namespace {
// Scene values.
constexpr int START_ARROWS = 8;  // placed at once when the menu starts
}  // namespace

Gameplay::PauseGameScript& BuildMenuLoop(engine::Engine& engine, const Playfield& field) {
    engine::GameObject& container = engine.GetScene().CreateObject("MenuArrows");
    auto& decorations = field.spawner->AddComponent<Gameplay::MenuSpawner>();
    decorations.startArrowsAmount = START_ARROWS;
    decorations.szczalka_pod = field.arrow;
    decorations.holdIt = field.holdIt;
    decorations.objectsContainer = &container;

    auto& reset = field.spawner->AddComponent<Gameplay::PauseGameScript>();
    reset.belkaRigid = field.beam->GetComponent<engine::Rigidbody2D>();
    return reset;
}

}  // namespace app::game
