/*
 * Fades the second bar in and out as the mode changes. CrossForXd watches the mode and calls
 * FadeIn or FadeOut, while Cross runs the colour fade and switches its collision parts with the
 * menu. The two fade flags are the state they share: each call flips them, so a fade starts once
 * per change.
 */
#include "gameplay/Cross.h"

#include "engine/core/Engine.h"
#include "gameplay/Gm.h"
#include "gameplay/PlayModes.h"
#include "utils/UsefulMethods.h"

namespace Gameplay {

namespace {
constexpr float GONE_RED = 0.2f;
}

// Fills only the references still empty, so it can run at both start-up steps.
void Cross::TakeParts() {
    if (!trigger_ && Object().ChildCount() > 0)
        trigger_ = engine::Ref<engine::GameObject>(Object().Child(0));
    if (!box_)
        box_ = engine::Ref<engine::BoxCollider2D>(Object().GetComponent<engine::BoxCollider2D>());
    if (!sprite_)
        sprite_ =
            engine::Ref<engine::SpriteRenderer>(Object().GetComponent<engine::SpriteRenderer>());
}

void Cross::OnCreated() {
    TakeParts();
}

void Cross::OnBeforeFirstFrame() {
    TakeParts();
    Object().SetActive(false);
}

engine::Routine Cross::Fade(engine::Color target) {
    if (!sprite_) co_return;
    co_await ZUM::Utils::UsefulMethods::ChangeColorGradually(*sprite_, target, FADE_SECONDS);
}

void Cross::FadeIn() {
    fadingOut = false;
    fadingIn = true;
    // The object was switched off after the last fade, so it is made active before its routine
    // starts.
    Object().SetActive(true);
    StopRoutine(fadingOutCoroutine_);
    fadingInCoroutine_ = StartRoutine(Fade(ZUM::Utils::UsefulMethods::whiteSolid));
}

void Cross::FadeOut() {
    fadingOut = true;
    fadingIn = false;
    // Otherwise both fades would write the same colour.
    StopRoutine(fadingInCoroutine_);
    if (Object().ActiveInHierarchy())
        fadingOutCoroutine_ = StartRoutine(Fade(ZUM::Utils::UsefulMethods::blackTransparent));
}

void Cross::OnFrame() {
    const bool inPlay = !Gm::InMenu();
    if (trigger_ && trigger_->ActiveSelf() != inPlay) trigger_->SetActive(inPlay);
    if (box_ && box_->Enabled() != inPlay) box_->SetEnabled(inPlay);
    // Red stands for the fade's progress. The flag is needed because a fade-in also begins with
    // red below the limit.
    if (sprite_ && fadingOut && sprite_->GetColor().r < GONE_RED) Object().SetActive(false);
}

void CrossForXd::OnFrame() {
    Cross* c = cross ? cross->GetComponent<Cross>() : nullptr;
    if (!c) return;
    if (Gm::tryb() == PlayMode::CROSS && c->fadingOut) c->FadeIn();
    if (Gm::tryb() != PlayMode::CROSS && c->fadingIn) c->FadeOut();
}

}  // namespace Gameplay
