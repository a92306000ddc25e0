/*
 * Separates a label from its arrow so that it can be placed on its own: Take comes first and
 * leaves it hidden, and Show then replays the object Take returned.
 */
#include "gameplay/CoinLabel.h"

#include "engine/core/Scene.h"

namespace Gameplay::CoinLabel {

engine::GameObject* Take(engine::GameObject& arrow) {
    if (arrow.ChildCount() < 2) return nullptr;
    engine::GameObject* label = arrow.Child(1);
    if (engine::GameObject* canvas = arrow.GetScene().Find("Canvas"))
        label->SetParent(canvas, true);
    label->SetActive(false);
    return label;
}

void Show(engine::GameObject& label, engine::Vec3 at) {
    label.SetLocalRotation(0);
    label.SetPosition(at);
    // Switching off first gives a label that is still active a fresh activation.
    label.SetActive(false);
    label.SetActive(true);
}

}  // namespace Gameplay::CoinLabel
