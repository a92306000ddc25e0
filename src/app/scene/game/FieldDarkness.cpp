/*
 * Moves the alpha of the sprite on this object a little each frame towards a target taken from the
 * round's mode and score.
 */
#include "app/scene/game/FieldDarkness.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/ArrowRules.h"
#include "gameplay/Gm.h"

namespace app::game {

float FieldDarkness::Target() const {
    using Gameplay::Gm;
    const float tryb = Gm::tryb();
    if (!Gm::InGame() || (tryb != 3.0f && tryb != 3.5f)) return 0;
    return deepest * (1.0f - Gameplay::ArrowRules::GreyLevel(tryb, Gm::Score()));
}

void FieldDarkness::OnFrame() {
    auto* sprite = Object().GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    engine::Color c = sprite->GetColor();
    const float step = easePerSecond * GetEngine().Clock().unscaledDeltaTime;
    const float target = Target();
    // Clamping to the target stops a long frame overshooting; from clear to 0.66 at 1.5 per second
    // takes 0.44 s.
    c.a = c.a < target ? std::min(target, c.a + step) : std::max(target, c.a - step);
    sprite->SetColor(c);
}

}  // namespace app::game
