/*
 * Follows one press at a time and keeps at most one cursor object for it. waiting_ marks a press
 * that has begun but has no cursor yet; OnFrame trades it for a cursor once movement is allowed
 * and clears it when the press ends. The touch and mouse branches take the same steps, and the
 * mouse field picks the one that runs.
 */
#include "gameplay/gmk.h"

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/BelkaMovement.h"
#include "gameplay/MainManager.h"

namespace Gameplay {

bool gmk::CanMoveVantle() {
    // Prepared is asked first, so Instance is not called before the manager is ready; until then
    // the answer is false.
    auto* main =
        ZUM::Managers::MainManager::Prepared() ? ZUM::Managers::MainManager::Instance() : nullptr;
    return main && main->CanUseController();
}

void gmk::RemapReferences(engine::ReferenceRemapper& map) {
    map.Remap(dotyk);
    map.Remap(kursor);
}

void gmk::OnFrame() {
    const engine::Input& input = GetEngine().Service<engine::Input>();
    // Mouse mode passes over the beam's own block and depends on CanMoveVantle alone.
    const bool allowed = CanMoveVantle() && (mouse || !BelkaMovement::isBlocked());
    if (!mouse) {
        if (input.TouchCount() == 0) {
            waiting_ = false;
            return;
        }
        const engine::Touch& touch = input.GetTouch(0);
        if (touch.phase == engine::TouchPhase::Ended ||
            touch.phase == engine::TouchPhase::Cancelled) {
            waiting_ = false;
            DestroyCursor();
            return;
        }
        // Set before the test below, so an allowed touch gets its cursor in the very frame it
        // begins. The flag is cleared on creation, which keeps a held finger from making a new
        // cursor each frame.
        if (touch.phase == engine::TouchPhase::Began) waiting_ = true;
        if (waiting_ && allowed) {
            waiting_ = false;
            CreateCursor(touch.position);
        }
        return;
    }
    if (input.GetMouseButtonDown()) waiting_ = true;
    // Tested after the press, so a click pressed and released within one frame makes no cursor.
    if (input.GetMouseButtonUp() || !input.GetMouseButton()) {
        waiting_ = false;
        if (input.GetMouseButtonUp()) DestroyCursor();
        return;
    }
    if (waiting_ && allowed) {
        waiting_ = false;
        CreateCursor(input.MousePosition());
    }
}

void gmk::CreateCursor(engine::Vec2 screenPoint) {
    engine::GameObject* original = dotyk.Get();
    engine::Camera* camera = engine::Camera::Main(GetScene());
    VANTLE_CHECK_OR_RETURN_VOID(original && camera,
                                "gmk: a touch makes no cursor without the cursor template (dotyk) "
                                "and a main camera; the scene must give both");
    engine::Vec3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // Puts the cursor on the z = 0 plane, whatever depth the camera conversion returns.
    world.z = 0;
    DestroyCursor();  // a touch that began again before the old one ended
    kursor = engine::Ref<engine::GameObject>(
        &GetScene().Instantiate(*original, nullptr, world, Object().Rotation()));
}

void gmk::DestroyCursor() {
    if (engine::GameObject* cursor = kursor.Get()) GetScene().Destroy(*cursor);
    kursor.Reset();
}

}  // namespace Gameplay
