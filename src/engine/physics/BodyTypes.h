// Small value types of the 2D physics API: body kinds, force modes and the
// world settings. Units everywhere: 1 world unit = 1 metre of the physics
// library, angles in degrees counter-clockwise, masses in kilograms.
#pragma once

#include "engine/core/Math.h"

namespace engine {

/// How a body moves.
enum class BodyType2D {
    /// Moved by the simulation: velocity, forces, gravity and contacts.
    Dynamic,
    /// Moved only by its velocity or MovePosition / MoveRotation; pushes dynamic bodies,
    /// is never pushed. Makes contacts with dynamic bodies only.
    Kinematic,
    /// Never moves unless teleported. Makes contacts with dynamic bodies only.
    Static,
};

/// How AddForce / AddTorque apply their value.
enum class ForceMode2D {
    /// Applied over the next physics step (newtons, newton-metres).
    Force,
    /// Applied at once as a change of momentum (newton-seconds).
    Impulse,
};

/// Settings of a PhysicsWorld, taken at construction (gravity can change later).
struct PhysicsSettings {
    Vec2 gravity{0.0f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    /// Bodies at rest fall asleep (they cost nothing until something wakes them).
    bool allowSleep = true;
};

}  // namespace engine
