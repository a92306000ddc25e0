// MenuSpawner: the arrows that drift across the main menu, styled after the
// selected mode (mode 2 turns them at random, mode 3 darkens them to black,
// mode 4 spins them), the fade of the menu's captions and mode strip at the
// start of a round, and startItAgain, the restoring half of the gameplay reset
// (round values back to zero, captions and strip faded in, the hint reloaded,
// the spawner re-armed).
//
// Sits on the spawner's object (beside spawner and PauseGameScript). Its
// decorative arrows are copies of the gameplay arrow made before its first
// frame under objectsContainer; their body shape is a trigger and their tip's
// shape is off, so they neither collide nor kill. Fades are routines hosted on
// the faded renderer itself, so a handle stays valid until that object goes.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Gameplay {

class MenuSpawner : public engine::Component {
    VANTLE_COMPONENT(MenuSpawner)
  public:
    // Scene-set fields.
    int amountOfArrows = 20;
    int startArrowsAmount = 0;
    float maxGreyColor = 0.4f;  // grey level of the largest arrows
    float skalaFrom = 0.5f;
    float skalaTo = 1.5f;
    float waitForSpawn = 1;             // seconds between decorative arrows
    float disappearingTimeIn3Tryb = 3;  // seconds: the fade to black in mode 3
    engine::Ref<engine::GameObject> szczalka_pod;
    engine::Ref<engine::GameObject> holdIt;
    engine::Ref<engine::GameObject> objectsContainer;

    float skalaZero = 1;
    std::vector<engine::Ref<engine::GameObject>> menuSzczalki;
    engine::Ref<engine::GameObject> modesNumbers, modeText, pointer, highscore;
    std::vector<engine::RoutineHandle> appearSzczalkiCoroutine;
    std::vector<engine::RoutineHandle> appearOtherCoroutine;
    std::vector<engine::RoutineHandle> slowlyFadingCoroutines;
    bool menuSzczalkiRotating = false;
    bool menuSzczalkiFading = false;
    bool has2ModeStarted = false;
    engine::Color padlockColor{1, 1, 1, 1};
    bool scriptIsStarted = false;
    /// The decorations have been started for this menu visit (one per engine).
    static bool& startedMenu();
    bool startedGame = false;

    /// g = 1 − valueAsFactor(skala, from, to) × (1 − maxGrey): larger arrows are darker.
    static float GreyLevel(float skala, float from, float to, float maxGrey);

    /// The restoring half of the reset (sent by name); nothing before the arrows exist.
    void startItAgain();

    void RemapReferences(engine::ReferenceRemapper& map) override;
    bool OnMessage(std::string_view method) override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

  private:
    void PrepareMenuAccordingToGamestate();
    void StyleForMode();
    void StartMenu();
    void StartGame();
    void Spin(engine::GameObject& arrow);
    void FadeToBlack(std::size_t index);
    engine::Routine SpawnRoutine();
    engine::RoutineHandle spawnRoutine_;
};

}  // namespace Gameplay
