#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include <typeinfo>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Calls `visit` for every enabled group at and above `object`, nearest first; stops when it
// returns false.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
    for (const GameObject* o = &object; o; o = o->Parent())
        for (const auto& c : o->Components()) {
            const Component& component = *c;
            if (typeid(component) == typeid(CanvasGroup)) {  // a final class: an exact test is enough
                const auto& g = static_cast<const CanvasGroup&>(*c);
                if (g.Enabled() && !g.IsDestroyed() && !visit(g)) return;
            }
        }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.Alpha();
        return alpha > 0;
    });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
    bool interactable = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return interactable = g.Interactable(); });
    return interactable;
}

bool CanvasGroup::EffectiveBlocksPointer(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return blocks = g.BlocksPointer(); });
    return blocks;
}

}  // namespace engine
