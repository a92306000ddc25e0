/*
 * Finds the canvas that governs an object by walking from it up through its parents.
 */
#include "engine/ui/Canvas.h"

#include <typeinfo>

#include "engine/core/GameObject.h"

namespace engine {

const Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent())
        for (const auto& c : o->Components()) {
            const Component& component = *c;
            if (typeid(component) == typeid(Canvas)) {  // a final class: an exact test is enough
                const auto* canvas = static_cast<const Canvas*>(c.get());
                // A disabled or destroyed canvas does not end the search, so one further up can
                // still decide the mode.
                if (canvas->Enabled() && !canvas->IsDestroyed()) return canvas;
            }
        }
    return nullptr;
}

bool Canvas::InWorldSpace(const GameObject& object) {
    const Canvas* canvas = Of(object);
    return canvas && canvas->IsWorldSpace();
}

}  // namespace engine
