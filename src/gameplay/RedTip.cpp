/*
 * Tints the tip once per activation and keeps it drawn above its parent.
 */
#include "gameplay/RedTip.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/ArrowRules.h"
#include "gameplay/Gm.h"

namespace Gameplay {

// The score is read only here, so an arrow already active keeps its alpha as the score rises.
void RedTip::OnActivated() {
    if (!Gm::InGame()) return;
    if (auto* sprite = Object().GetComponent<engine::SpriteRenderer>())
        sprite->SetColor({1, 1, 1, ArrowRules::RedTipAlpha(Gm::tryb(), Gm::Score())});
}

// Repeated each frame so that the tip follows changes to the parent's order.
void RedTip::OnFrame() {
    auto* sprite = Object().GetComponent<engine::SpriteRenderer>();
    engine::GameObject* parent = Object().Parent();
    if (!sprite || !parent) return;
    if (auto* below = parent->GetComponent<engine::SpriteRenderer>())
        sprite->SetSortingOrder(below->SortingOrder() + 1);
}

}  // namespace Gameplay
