/*
 * Keeps the cursor object under the pointer and destroys it when the pointer is gone, which also
 * ends a drag in ChangingMode.
 */
#include "gameplay/Kursor.h"

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/PrimaryPointer.h"
#include "gameplay/SceneNames.h"
#include "gameplay/gmk.h"

namespace Gameplay {

void Kursor::OnBeforeFirstFrame() {
    engine::GameObject* gm = GetScene().Find(SceneNames::GM);
    auto* touch = gm ? gm->GetComponent<gmk>() : nullptr;
    // Without gmk, mouse keeps the value it had.
    VANTLE_CHECK_OR_RETURN_VOID(touch, "Kursor: no \"gm\" with gmk to say mouse or touch");
    mouse = touch->mouse;
}

void Kursor::OnFrame() {
    engine::Vec2 pointer;
    if (!PrimaryPointer(GetEngine().Service<engine::Input>(), mouse, pointer)) {
        GetScene().Destroy(Object());
        // The object is on its way out, so it is not moved again.
        return;
    }
    if (engine::Camera* camera = engine::Camera::Main(GetScene())) {
        engine::Vec3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
        // Puts the cursor on the z = 0 plane, whatever depth the camera conversion returns.
        world.z = 0;
        Object().SetPosition(world);
    }
}

}  // namespace Gameplay
