// PauseGameScript: the gameplay reset between rounds. When the main menu screen
// has entered (MainMenuSingleScreen), ResetGameplay clears the field (pooled
// arrows stopped and hidden, stains destroyed), starts the beam's colour back
// to white, has the menu decorations restore the round values (startItAgain,
// sent by name to this object) and swings the beam back to 0° by a fixed
// fraction of the remaining angle each frame. The swing does not take the
// shorter way: from 350° the beam turns back through 349°, 348° and so on.
// While it swings MainManager.VantleIsBlocking and BelkaMovement.isBlocked are
// set, so no round can start.
//
// Sits on the spawner's object, beside spawner and MenuSpawner. The routine is
// hosted on this component: it ends when the object is deactivated.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Gameplay {

class PauseGameScript : public engine::Component {
    VANTLE_COMPONENT(PauseGameScript)
  public:
    /// Rotations strictly inside (-ROTATION_DONE, ROTATION_DONE) degrees count as at rest.
    static constexpr float ROTATION_DONE = 0.1f;

    // Scene-set fields.
    engine::Ref<engine::Rigidbody2D> belkaRigid;
    engine::Ref<engine::SpriteRenderer> betweenBackground;
    float speedOfRotation = 0.01f;  // lerp factor per frame of the swing back
    float appearingTime = 2;        // seconds: the beam's colour back to white

    engine::RoutineHandle resetVantleCoroutine;

    /// Starts the reset (stopping one under way) unless this component is inactive or a
    /// reset is still swinging the beam.
    void ResetGameplay();
    /// The reset is under way.
    bool Resetting() const { return resetVantleCoroutine.Running(); }

    void RemapReferences(engine::ReferenceRemapper& map) override;

  private:
    engine::Routine ResetVantle();
    void ClearField();
};

}  // namespace Gameplay
