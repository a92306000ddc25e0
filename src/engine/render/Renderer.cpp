/*
 * Chains the world x and y, rotation, x and y scale, sorting order and layer into one hash; z
 * takes no part.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/LookSignature.h"

namespace engine {

std::uint64_t Renderer::LookSignature() const {
    const GameObject& o = Object();
    const Vec3 p = o.Position();
    const Vec3 s = o.LossyScale();
    return LookSignatureBuilder()
        .Add(p.x)
        .Add(p.y)
        .Add(o.Rotation())
        .Add(s.x)
        .Add(s.y)
        .Add(sortingOrder_)
        .Add(layer_)
        .Value();
}

}  // namespace engine
