// BelkaMovement: the beam (belka) follows the finger around its centre.
//
// A cursor (tag "kursor") entering the beam's trigger grabs it: the finger's
// angle around the beam's centre is noted. From the next physics step on the
// beam's kinematic body is turned by exactly the change of that angle with
// MoveRotation, so a fast turn sweeps through (and strikes) every arrow in
// between; the engine splits turns above 90° into sub-steps. The change is
// wrapped into (-pi, pi] first: a finger crossing the line left of the centre
// turns the beam by the small angle it really moved, not by a full circle.
// The beam is freed at the first physics step without a cursor.
//
// Static flags (one set per engine): isBlocked (no grab, no turn: the reset
// swings the beam back) and rotationEnabled (grabbed).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"

namespace Gameplay {

struct BeamFlags {
    bool isBlocked = false;
    bool rotationEnabled = false;
};

class BelkaMovement : public engine::Component {
    VANTLE_COMPONENT(BelkaMovement)
  public:
    static constexpr float RAD_TO_DEG = 57.29578f;

    static BeamFlags& Flags();
    static bool& isBlocked() { return Flags().isBlocked; }
    static bool& rotationEnabled() { return Flags().rotationEnabled; }

    /// `delta` (radians) moved into (-pi, pi].
    static float WrapAngleChange(float delta);

    // Scene-set fields.
    engine::Ref<engine::TrailRenderer> firstLeftTrail, firstRightTrail, secondLeftTrail,
        secondRightTrail;
    /// Radians per physics step at or above which a hit counts as a fast spin.
    float bonusMovementAngleTreshold = 0.4f;
    bool mouse = false;

    float previousAngle = 0;
    float newAngle = 0;
    float differenceBetweenAngles = 0;

    float GetMaxLastAngle() const { return differenceBetweenAngles; }
    /// All four trails emit for one trail time (of firstLeftTrail), timed on the beam.
    void ShowBonusTrails();

    void RemapReferences(engine::ReferenceRemapper& map) override;
    void OnBeforeFirstFrame() override;
    void OnTriggerBegin(const engine::Contact& contact) override;
    void OnPhysicsStep() override;

  private:
    /// Touch 0 (or the mouse) in screen pixels; false when there is none.
    bool FingerPosition(engine::Vec2& out) const;
    engine::Vec2 CentreOnScreen() const;
    void SetTrailsEmitting(bool on);
    static engine::Routine StopTrailsAfter(engine::Ref<BelkaMovement> beam, float seconds);
    engine::Ref<engine::Rigidbody2D> rigid_;
};

}  // namespace Gameplay
