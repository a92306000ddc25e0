/*
 * Owns the round's shared values and keeps the scene in step with them: score event, combo bar,
 * canvas scaling and the switch from mode 3 to 3.5. The static methods work on Round() and need no
 * Gm instance, but the canvas scaler is known only after OnBeforeFirstFrame has copied it there
 * from the scene field. Combo bar parts are looked up by name on each call, and missing ones are
 * skipped.
 */
#include "gameplay/Gm.h"

#include <fmt/format.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "gameplay/PerEngine.h"
#include "gui/GuiManager.h"
#include "services/EventManager.h"
#include "utils/UsefulMethods.h"

namespace Gameplay {

namespace {
constexpr int COMBO_SEGMENTS = 5;
constexpr float BONUS_LABEL_SECONDS = 2.0f;
}  // namespace

RoundValues& Gm::Round() {
    return PerEngine<RoundValues>();
}

void Gm::SetScore(int value) {
    // A listener that runs during the event still gets the old value from Score(); the new one is
    // in the event's text.
    ZUM::Managers::EventManager::TriggerGuiEvent("ScoreUpdate", std::to_string(value));
    Round().score = value;
}

void Gm::UpdateCoinsComboBar(int activeId, int bonusCoins) {
    Gui::GuiManager* manager = Gui::GuiManager::Prepared() ? Gui::GuiManager::Instance() : nullptr;
    if (!manager) return;
    auto* combo = manager->GetElemByName<Gui::GuiElement>("ComboProgress");
    if (!combo) return;
    // Clearing every segment first means a lower activeId than last time leaves no old segment
    // lit.
    for (int i = 0; i < COMBO_SEGMENTS; ++i)
        if (auto* image = combo->GetElemByName<engine::UiImage>(fmt::format("Status.{0}", i)))
            image->Object().SetActive(false);
    // An activeId of 3 lights Status.0 to Status.2; 6 is capped and lights all five.
    for (int i = 0; i < activeId && i < COMBO_SEGMENTS; ++i)
        if (auto* image = combo->GetElemByName<engine::UiImage>(fmt::format("Status.{0}", i)))
            image->Object().SetActive(true);
    auto* text = combo->GetElemByName<engine::UiText>("BonusCoins");
    if (!text) return;
    if (bonusCoins > 0) {
        text->SetText(fmt::format("+{0}<sprite=\"currency_right\" index=0>", bonusCoins));
        text->Object().SetActive(true);
        RoundValues& round = Round();
        // Without this, the timer of an earlier bonus would hide the new text before its own two
        // seconds are over.
        engine::Component::StopRoutine(round.bonusCoinsCoroutine);
        // The label may be destroyed during the delay, so the callback holds a Ref and tests it
        // before use.
        engine::Ref<engine::UiText> label(text);
        round.bonusCoinsCoroutine = combo->StartDelayedCoroutine(
            [label] {
                if (label) label->Object().SetActive(false);
            },
            BONUS_LABEL_SECONDS, false);
    } else {
        // A call without a bonus hides the text at once, even if its time is not up.
        text->Object().SetActive(false);
    }
}

void Gm::UpdateLevelSelectPosition() {
    engine::CanvasScaler* scaler = Round().canvasScaler.Get();
    if (!scaler) return;
    scaler->SetMatchWidthOrHeight(Gui::GuiManager::IsTabletResolution() ? 1.0f : 0.0f);
}

void Gm::playBell() {
    // The scene gives no bell of its own; the hit sounds carry the feedback.
}

void Gm::RemapReferences(engine::ReferenceRemapper& map) {
    map.Remap(frontground);
    map.Remap(legacyCanvasScaler);
}

void Gm::OnBeforeFirstFrame() {
    // Must come before UpdateLevelSelectPosition, which reads the scaler from the round values and
    // does nothing while it is empty.
    Round().canvasScaler = legacyCanvasScaler;
    UpdateLevelSelectPosition();
    if (auto* world = engine::PhysicsWorld::Of(GetEngine())) world->SetGravity({0, 0});
    if (engine::SpriteRenderer* cover = frontground.Get()) {
        cover->SetColor(ZUM::Utils::UsefulMethods::whiteSolid);
        cover->StartRoutine(ZUM::Utils::UsefulMethods::ChangeAlphaGradually(
            *cover, ZUM::Utils::UsefulMethods::whiteTransparent,
            static_cast<float>(frontgroundDisappearingTime)));
    }
    UpdateCoinsComboBar(0, 0);
}

void Gm::OnFrame() {
    // After the switch the first test no longer matches, so this happens once per selection of
    // mode 3. Both 3 and 3.5 are exact as floats, so comparing with == works.
    if (tryb() == 3.0f && Score() >= pointsFor3_5) tryb() = 3.5f;
}

}  // namespace Gameplay
