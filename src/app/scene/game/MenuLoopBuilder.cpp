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
constexpr int DECORATIVE_ARROWS = 20;
constexpr int START_ARROWS = 8;              // placed at once when the menu starts
constexpr float DECORATION_SPAWN = 1.0f;     // seconds between decorative arrows
constexpr float MODE3_DARKENING = 3.0f;      // seconds to black in mode 3
constexpr float SWING_BACK_SECONDS = 0.2f;  // the beam back to rest, the shorter way
constexpr float BEAM_WHITENING = 2.0f;       // seconds back to white after mode 3
}  // namespace

Gameplay::PauseGameScript& BuildMenuLoop(engine::Engine& engine, const Playfield& field) {
    engine::GameObject& container = engine.GetScene().CreateObject("MenuArrows");
    auto& decorations = field.spawner->AddComponent<Gameplay::MenuSpawner>();
    decorations.amountOfArrows = DECORATIVE_ARROWS;
    decorations.startArrowsAmount = START_ARROWS;
    decorations.waitForSpawn = DECORATION_SPAWN;
    decorations.disappearingTimeIn3Tryb = MODE3_DARKENING;
    decorations.szczalka_pod = field.arrow;
    decorations.holdIt = field.holdIt;
    decorations.objectsContainer = &container;

    auto& reset = field.spawner->AddComponent<Gameplay::PauseGameScript>();
    reset.belkaRigid = field.beam->GetComponent<engine::Rigidbody2D>();
    reset.swingSeconds = SWING_BACK_SECONDS;
    reset.appearingTime = BEAM_WHITENING;
    return reset;
}

}  // namespace app::game
