// What contact and trigger hooks receive: the other shape's object and the
// physics layer's "contact enabled" flag. Filled by the physics module after
// the step's simulation, outside the physics library's locked callbacks.
#pragma once

#include "engine/core/GameObject.h"

namespace engine {

class Collider;

struct Contact {
    /// The object that carries the other shape.
    GameObject* otherObject = nullptr;
    /// The other shape's component (nullptr for shapes without one).
    Collider* otherCollider = nullptr;
    /// This side's shape.
    Collider* ownCollider = nullptr;
    bool enabled = true;
    /// World point where the shapes touch (the other shape's position for triggers).
    Vec2 point{};
    Vec2 normal{};
};

}  // namespace engine
