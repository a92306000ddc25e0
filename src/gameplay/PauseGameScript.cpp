/*
 * Runs the reset as one routine: raise the blocking flags, clear the field, then turn the beam's
 * body to 0° frame by frame. ResetGameplay is the entry and keeps the routine's handle;
 * ResetVantle calls ClearField once and takes each angle from SwingAngle. The flags drop in the
 * same step that writes the final angle.
 */
#include "gameplay/PauseGameScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Scene.h"
#include "gameplay/BelkaMovement.h"
#include "gameplay/MainManager.h"
#include "gameplay/SceneNames.h"
#include "gameplay/spawner.h"
#include "utils/UsefulMethods.h"

namespace Gameplay {

using ZUM::Managers::MainManager;

namespace {
// Null until MainManager is prepared; callers then skip its flag and the reset still runs.
MainManager* Main() {
    return MainManager::Prepared() ? MainManager::Instance() : nullptr;
}
}  // namespace

void PauseGameScript::RemapReferences(engine::ReferenceRemapper& map) {
    map.Remap(belkaRigid);
    map.Remap(betweenBackground);
}

void PauseGameScript::ResetGameplay() {
    if (!IsActiveAndEnabled()) return;
    if (MainManager* main = Main(); main && main->VantleIsBlocking()) return;
    // Without a MainManager the check above holds nothing back, so a running reset is stopped here
    // to keep two routines from turning the same body.
    StopRoutine(resetVantleCoroutine);
    resetVantleCoroutine = StartRoutine(ResetVantle());
}

void PauseGameScript::ClearField() {
    auto& pool = spawner::szczalkaArray();
    // Hidden arrows are stopped too; the second pass only has to deactivate those still showing.
    for (auto& ref : pool)
        if (engine::GameObject* arrow = ref.Get())
            if (auto* body = arrow->GetComponent<engine::Rigidbody2D>()) {
                body->SetVelocity({0, 0});
                body->SetAngularVelocity(0);
            }
    engine::Scene& scene = GetScene();
    engine::GameObject* beam = scene.Find(SceneNames::BEAM);
    VANTLE_CHECK(beam, "PauseGameScript: the reset finds no beam (\"xd\") to swing back");
    if (beam) beam->SendMessage("stopColorChanging");
    for (auto& ref : pool)
        if (engine::GameObject* arrow = ref.Get(); arrow && arrow->ActiveSelf())
            arrow->SetActive(false);
    for (engine::GameObject* stain : scene.FindAllWithTag(SceneNames::STAIN_TAG))
        scene.Destroy(*stain);
    // Hosted on the beam's sprite, so this fade outlasts the swing: by default 2 s against 0.2 s.
    if (beam)
        if (auto* sprite = beam->GetComponent<engine::SpriteRenderer>())
            sprite->StartRoutine(ZUM::Utils::UsefulMethods::ChangeColorGradually(
                *sprite, ZUM::Utils::UsefulMethods::whiteSolid, appearingTime));
}

engine::Routine PauseGameScript::ResetVantle() {
    if (MainManager* main = Main()) main->SetVantleIsBlocking(true);
    BelkaMovement::isBlocked() = true;
    ClearField();
    engine::Rigidbody2D* body = belkaRigid.Get();
    // The shorter way home: the angle brought within ±180°.
    const float from = body ? std::remainder(body->Rotation(), 360.0f) : 0.0f;
    // Writes the equivalent angle before the swing, so the body starts where the curve does: 350°
    // becomes -10° and 190° becomes -170°.
    if (body) body->SetRotation(from);
    Object().SendMessage("startItAgain");
    if (engine::SpriteRenderer* cover = betweenBackground.Get()) cover->SetColor({1, 1, 1, 0});

    float elapsed = 0;
    while (true) {
        // Looked up again after each wait, since the body may have gone in the meantime.
        body = belkaRigid.Get();
        const float angle = SwingAngle(from, elapsed, swingSeconds);
        if (body) body->SetRotation(angle);
        // The exact comparison works because SwingAngle returns literal 0 once the time is up. A
        // beam already at 0° or a missing body also ends here, so the flags are released.
        if (angle == 0.0f || !body) {
            BelkaMovement::isBlocked() = false;
            if (MainManager* main = Main()) main->SetVantleIsBlocking(false);
            co_return;
        }
        co_await engine::NextFrame{};
        // Real time: the menu's swing is the same at any frame rate and time scale.
        elapsed += GetEngine().Clock().unscaledDeltaTime;
    }
}

float PauseGameScript::SwingAngle(float from, float elapsed, float seconds) {
    // Written as a negation so that zero, negative and NaN durations all end at once, before the
    // division.
    if (!(seconds > 0) || elapsed >= seconds) return 0.0f;
    const float left = 1.0f - std::max(0.0f, elapsed) / seconds;
    // From -10° at 0.1 s of 0.2 s, left is 0.5 and the angle is -1.25°.
    return from * left * left * left;  // cubic ease-out: fast away, gently to rest
}

}  // namespace Gameplay
