/*
 * Runs a reusable label's life: each activation pushes it, refreshes its text and restarts the
 * countdown that OnFrame runs down.
 */
#include "gameplay/PointsObjectUpAndUnactive.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "gameplay/Gm.h"
#include "gameplay/PlayModes.h"

namespace Gameplay {

void PointsObjectUpAndUnactive::OnCreated() {
    body_ = engine::Ref<engine::Rigidbody2D>(Object().GetComponent<engine::Rigidbody2D>());
    text_ = engine::Ref<engine::text::TextRenderer>(
        Object().GetComponentInChildren<engine::text::TextRenderer>(true));
}

void PointsObjectUpAndUnactive::OnActivated() {
    // Fetches the references again if the body is not held yet.
    if (!body_) OnCreated();
    if (body_) body_->AddForce({0, 50});
    if (Gm::tryb() != PlayMode::DARK_DOUBLE && text_)
        text_->SetText(fmt::format("+{0}<sprite=\"currency_right\" index=0>", coinsIncreaseCount));
    countdown = LIFETIME;
}

void PointsObjectUpAndUnactive::OnFrame() {
    if (countdown <= 0) {
        Object().SetActive(false);
        // Cleared so that the next activation's push starts from rest instead of adding to
        // leftover speed.
        if (body_) body_->SetVelocity({0, 0});
        return;
    }
    countdown -= GetEngine().Clock().deltaTime;
}

}  // namespace Gameplay
