// A hold on one finger, for game code that follows the finger that reached
// something (the beam follows the finger that grabbed it) rather than the
// screen's first touch.
//
// Claim a finger id (a touch of the frame's engine::Input, or the mouse's
// Input::MOUSE_FINGER_ID); Follow reads that finger alone each frame and lets
// go by itself the frame the finger lifts, is cancelled or vanishes (an input
// reset), whatever other fingers do meanwhile. Other fingers never take a
// claim over: only Release or a new Claim change it. Plain value; keep it in
// the component that follows the finger.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

class FingerClaim {
  public:
    void Claim(int fingerId) { finger_ = fingerId; }
    void Release() { finger_.reset(); }
    bool Claimed() const { return finger_.has_value(); }
    /// The claimed finger's id (meaningful only while Claimed()).
    int Finger() const { return finger_.value_or(0); }

    /// The claimed finger's position this frame into `out`; false, and released, when
    /// nothing is claimed or the finger has lifted, been cancelled or is gone.
    bool Follow(const Input& input, Vec2& out);

    /// The touch that began this frame most recently (the last one in the frame's
    /// order), or nullptr: the finger a new claim goes to.
    static const Touch* NewestBegan(const Input& input);

  private:
    std::optional<int> finger_;
};

}  // namespace engine
