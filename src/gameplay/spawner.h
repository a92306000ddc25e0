// spawner: the pool of gameplay arrows (30, made before the first frame and
// never destroyed) and the spawn routine of a round. From the first "GAME"
// frame the routine activates one pooled arrow, waits the mode's interval
// (ArrowRules::SpawnInterval; zero or less waits one frame) and repeats until
// the mode leaves "GAME". Mode 3 spins one arrow per multiple of 5 points,
// mode 4 every arrow. startSpawning (sent by name) re-arms it for a new round.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"

namespace Gameplay {

class spawner : public engine::Component {
    VANTLE_COMPONENT(spawner)
  public:
    static constexpr int amountOfArrows = 30;

    // Scene-set fields.
    engine::Ref<engine::GameObject> szczalka_pod;      // the arrow template
    engine::Ref<engine::GameObject> objectsContainer;  // parent of the pool
    float przerwa = 2;                                 // seconds

    bool czerwony = false;
    bool kalach = true;
    bool started = false;

    /// The pool (one per engine; also read by the reset).
    static std::vector<engine::Ref<engine::GameObject>>& szczalkaArray();
    /// Arrows of the pool flying now.
    static int ActiveArrows();

    void startSpawning() { started = false; }

    void RemapReferences(engine::ReferenceRemapper& map) override;
    bool OnMessage(std::string_view method) override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

  private:
    engine::Routine SpawnRoutine();
    void SpawnOne();
};

}  // namespace Gameplay
