// The floating coin label an arrow carries as child 1: taken out of the arrow
// before its first frame (so it rises on its own, under the world object
// "Canvas") and shown at the arrow when it is struck.
#pragma once

#include "engine/core/GameObject.h"

namespace Gameplay::CoinLabel {

/// Child 1 of `arrow`, moved under "Canvas" (its world pose kept) and hidden; nullptr without one.
engine::GameObject* Take(engine::GameObject& arrow);
/// Puts the label upright at `at` and starts it afresh (a label still rising starts over).
void Show(engine::GameObject& label, engine::Vec3 at);

}  // namespace Gameplay::CoinLabel
