// The finger the round follows: the finger whose touch made the current
// cursor (tag "kursor"), or in mouse mode the mouse. Any other finger resting
// on the screen is not followed.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "gameplay/Kursor.h"

namespace Gameplay {

/// The position of `finger`'s touch in screen pixels into `out`; false once it has lifted,
/// been cancelled or is gone.
inline bool FingerDown(const engine::Input& input, int finger, engine::Vec2& out) {
    const engine::Touch* t = input.FindTouch(finger);
    if (!t || t->phase == engine::TouchPhase::Ended || t->phase == engine::TouchPhase::Cancelled)
        return false;
    out = t->position;
    return true;
}

/// Its position in screen pixels into `out`; false when the cursor's finger is not down
/// (touch mode).
inline bool PrimaryPointer(engine::Scene& scene, const engine::Input& input, bool mouse,
                           engine::Vec2& out) {
    if (mouse) {
        out = input.MousePosition();
        return true;
    }
    const engine::GameObject* cursor = scene.FindWithTag("kursor");
    const auto* kursor = cursor ? cursor->GetComponent<Kursor>() : nullptr;
    return kursor && FingerDown(input, kursor->finger, out);
}

}  // namespace Gameplay
