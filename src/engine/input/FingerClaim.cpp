#include "engine/input/FingerClaim.h"

namespace engine {

bool FingerClaim::Follow(const Input& input, Vec2& out) {
    if (!finger_) return false;
    const Touch* t = input.FindTouch(*finger_);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Cancelled) {
        finger_.reset();
        return false;
    }
    out = t->position;
    return true;
}

const Touch* FingerClaim::NewestBegan(const Input& input) {
    const Touch* newest = nullptr;
    for (const Touch& t : input.Touches())
        if (t.phase == TouchPhase::Began) newest = &t;
    return newest;
}

}  // namespace engine
