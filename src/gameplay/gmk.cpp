#include "gameplay/gmk.h"

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/input/FingerClaim.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/BelkaMovement.h"
#include "gameplay/Kursor.h"
#include "gameplay/MainManager.h"
#include "gameplay/PrimaryPointer.h"

namespace Gameplay {

bool gmk::CanMoveVantle() {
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
    const bool allowed = CanMoveVantle() && (mouse || !BelkaMovement::isBlocked());
    if (!mouse) {
        // A finger that touches down while no grab holds the beam is the one to follow.
        // If the beam is blocked or the controller not yet allowed, it waits, and once
        // both allow it while that finger is still down, its cursor is made where it is
        // then, as if the touch had just begun.
        if (const engine::Touch* began = engine::FingerClaim::NewestBegan(input);
            began && !BelkaMovement::rotationEnabled())
            waitingFinger_ = began->fingerId;
        engine::Vec2 at;
        if (waitingFinger_ && !FingerDown(input, *waitingFinger_, at)) waitingFinger_.reset();
        if (waitingFinger_ && allowed && !BelkaMovement::rotationEnabled()) {
            CreateCursor(at, *waitingFinger_);
            waitingFinger_.reset();
            return;
        }
        if (const auto* cursor = kursor.Get() ? kursor.Get()->GetComponent<Kursor>() : nullptr;
            cursor && !FingerDown(input, cursor->finger, at))
            DestroyCursor();
        return;
    }
    if (input.GetMouseButtonDown()) mouseWaiting_ = true;
    if (input.GetMouseButtonUp() || !input.GetMouseButton()) {
        mouseWaiting_ = false;
        if (input.GetMouseButtonUp()) DestroyCursor();
        return;
    }
    if (mouseWaiting_ && allowed) {
        mouseWaiting_ = false;
        CreateCursor(input.MousePosition(), engine::Input::MOUSE_FINGER_ID);
    }
}

void gmk::CreateCursor(engine::Vec2 screenPoint, int finger) {
    engine::GameObject* original = dotyk.Get();
    engine::Camera* camera = engine::Camera::Main(GetScene());
    VANTLE_CHECK_OR_RETURN_VOID(original && camera,
                                "gmk: a touch makes no cursor without the cursor template (dotyk) "
                                "and a main camera; the scene must give both");
    engine::Vec3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    world.z = 0;
    DestroyCursor();  // a touch that began again before the old one ended
    kursor = engine::Ref<engine::GameObject>(
        &GetScene().Instantiate(*original, nullptr, world, Object().Rotation()));
    if (auto* cursor = kursor.Get()->GetComponent<Kursor>()) cursor->finger = finger;
}

void gmk::DestroyCursor() {
    if (engine::GameObject* cursor = kursor.Get()) GetScene().Destroy(*cursor);
    kursor.Reset();
}

}  // namespace Gameplay
