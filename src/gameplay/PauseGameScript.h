// PauseGameScript: the gameplay reset between rounds. When the main menu screen
// has entered (MainMenuSingleScreen), ResetGameplay clears the field (pooled
// arrows stopped and hidden, stains destroyed), starts the beam's colour back
// to white, has the menu decorations restore the round values (startItAgain,
// sent by name to this object) and swings the beam back to 0° the shorter way
// (from 350° it turns on through 355°), easing out over `swingSeconds` of real
// time whatever the frame rate. While it swings MainManager.VantleIsBlocking and
// BelkaMovement.isBlocked are set, so no round can start; a finger put down
// meanwhile grabs once it ends (gmk keeps the touch waiting).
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
    // Scene-set fields.
    engine::Ref<engine::Rigidbody2D> belkaRigid;
    engine::Ref<engine::SpriteRenderer> betweenBackground;
    float swingSeconds = 0.2f;  // seconds of real time the swing back to 0° takes
    float appearingTime = 2;    // seconds: the beam's colour back to white

    /// The beam's angle `elapsed` seconds into a swing from `from` degrees (already within
    /// ±180) that lasts `seconds`: an ease-out to exactly 0 at the end.
    static float SwingAngle(float from, float elapsed, float seconds);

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
