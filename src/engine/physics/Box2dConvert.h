// Conversions between the engine's value types and Box2D's, for the physics
// module's own sources (the public physics headers do not include Box2D).
#pragma once

#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/physics/BodyTypes.h"

namespace engine::physics_detail {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

inline b2BodyType ToB2(BodyType2D type) {
    switch (type) {
        case BodyType2D::Dynamic:
            return b2_dynamicBody;
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

}  // namespace engine::physics_detail
