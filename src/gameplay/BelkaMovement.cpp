/*
 * Turns a physics body by the change of the pointer's angle around it. A trigger contact notes the
 * starting angle and sets the shared rotationEnabled flag; each physics step then measures the
 * angle anew, turns the body by the difference and keeps the new angle for the next step. Angles
 * are taken in screen space, where the pointer is.
 */
#include "gameplay/BelkaMovement.h"

#include <cmath>
#include <numbers>

#include "engine/core/Contact.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/Gm.h"
#include "gameplay/PerEngine.h"
#include "gameplay/PrimaryPointer.h"
#include "gameplay/SceneNames.h"
#include "gameplay/TrybControl.h"
#include "gameplay/gmk.h"

namespace Gameplay {

BeamFlags& BelkaMovement::Flags() {
    return PerEngine<BeamFlags>();
}

float BelkaMovement::WrapAngleChange(float delta) {
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float twoPi = 2 * pi;
    delta = std::fmod(delta, twoPi);  // (-2pi, 2pi)
    // From 3.1 to -3.1 the raw change is -6.2, which becomes about 0.083, the short way round.
    // Exactly -pi becomes pi.
    if (delta > pi) delta -= twoPi;
    if (delta <= -pi) delta += twoPi;
    return delta;
}

engine::Routine BelkaMovement::StopTrailsAfter(engine::Ref<BelkaMovement> beam, float seconds) {
    co_await engine::WaitSeconds{seconds};
    // The beam may be gone after the wait, hence the Ref and this test.
    if (beam) beam->SetTrailsEmitting(false);
}

void BelkaMovement::ShowBonusTrails() {
    SetTrailsEmitting(true);
    // Without a first left trail the wait is zero seconds.
    const float seconds = firstLeftTrail ? firstLeftTrail->Time() : 0.0f;
    StartRoutine(StopTrailsAfter(engine::Ref<BelkaMovement>(this), seconds));
}

void BelkaMovement::SetTrailsEmitting(bool on) {
    for (auto* trail : {&firstLeftTrail, &firstRightTrail, &secondLeftTrail, &secondRightTrail})
        if (*trail) (*trail)->SetEmitting(on);
}

void BelkaMovement::RemapReferences(engine::ReferenceRemapper& map) {
    map.Remap(firstLeftTrail);
    map.Remap(firstRightTrail);
    map.Remap(secondLeftTrail);
    map.Remap(secondRightTrail);
}

void BelkaMovement::OnBeforeFirstFrame() {
    rigid_ = engine::Ref<engine::Rigidbody2D>(Object().GetComponent<engine::Rigidbody2D>());
    rotationEnabled() = false;
    SetTrailsEmitting(false);
    // The gmk component's mouse setting, when found, replaces the scene-set one.
    if (engine::GameObject* gm = GetScene().Find(SceneNames::GM))
        if (auto* touch = gm->GetComponent<gmk>()) mouse = touch->mouse;
}

bool BelkaMovement::FingerPosition(engine::Vec2& out) const {
    return PrimaryPointer(GetEngine().Service<engine::Input>(), mouse, out);
}

engine::Vec2 BelkaMovement::CentreOnScreen() const {
    const engine::Vec3 centre = Object().Position();
    if (engine::Camera* camera = engine::Camera::Main(GetScene())) {
        const engine::Vec3 p = camera->WorldToScreenPoint(centre);
        return {p.x, p.y};
    }
    return {centre.x, centre.y};
}

void BelkaMovement::OnTriggerBegin(const engine::Contact& contact) {
    if (!contact.otherObject || !contact.otherObject->CompareTag(SceneNames::CURSOR_TAG)) return;
    // A second cursor contact during a grab must not reset previousAngle, or the movement since
    // the last step would be lost.
    if (rotationEnabled() || isBlocked()) return;
    engine::Vec2 finger;
    if (!FingerPosition(finger)) return;  // the finger lifted in this step: the cursor goes
    const engine::Vec2 centre = CentreOnScreen();
    previousAngle = std::atan2(finger.y - centre.y, finger.x - centre.x);
    rotationEnabled() = true;
}

void BelkaMovement::OnPhysicsStep() {
    // Cleared first, so a step that returns early reports no movement to GetMaxLastAngle.
    differenceBetweenAngles = 0;
    if (!GetScene().FindWithTag(SceneNames::CURSOR_TAG)) rotationEnabled() = false;
    if (!rotationEnabled() || isBlocked() || TrybControl::IsLocked(Gm::tryb())) return;
    engine::Vec2 finger;
    if (!FingerPosition(finger)) return;
    const engine::Vec2 centre = CentreOnScreen();
    newAngle = std::atan2(finger.y - centre.y, finger.x - centre.x);
    const float change = WrapAngleChange(newAngle - previousAngle);
    // The angles are in radians and the body's rotation in degrees: a change of 0.1 turns it by
    // about 5.7.
    if (engine::Rigidbody2D* body = rigid_.Get())
        body->MoveRotation(body->Rotation() + change * RAD_TO_DEG);
    // The size alone is kept, so turns in both directions compare alike with the threshold.
    differenceBetweenAngles = std::fabs(change);
    previousAngle = newAngle;
}

}  // namespace Gameplay
