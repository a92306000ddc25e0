/*
 * Draws the combo bar from the events the round publishes. Listen subscribes once, OnComboEvent
 * unpacks the payload, and Draw sets the segments and the bonus text, with a routine to hide that
 * text later.
 */
#include "gameplay/ComboBar.h"

#include <fmt/format.h>

#include "engine/ui/UiImage.h"
#include "gameplay/HitScoring.h"
#include "gui/GuiElement.h"
#include "services/EventManager.h"

namespace Gameplay {

namespace {
engine::Routine HideAfter(engine::Ref<engine::UiText> label, float seconds) {
    co_await engine::WaitSeconds{seconds};
    // The label may have been destroyed during the wait, so the reference is tested again.
    if (label) label->Object().SetActive(false);
}
}  // namespace

void ComboBar::OnCreated() {
    Listen();
}

void ComboBar::Listen() {
    // The scene and OnCreated can both call this; a second subscription would draw each event
    // twice.
    if (listening_) return;
    listening_ = true;
    ZUM::Managers::EventManager::StartListening(
        COMBO_EVENT,
        ZUM::Managers::EventManager::DataCallback::Bind(*this, &ComboBar::OnComboEvent));
}

void ComboBar::OnComboEvent(const ZUM::Managers::ZumEventData* data) {
    if (const auto* combo = dynamic_cast<const ComboBarEvent*>(data))
        Draw(combo->activeId, combo->bonusCoins);
}

void ComboBar::Draw(int activeId, int bonusCoins) {
    auto* combo = Object().GetComponent<Gui::GuiElement>();
    if (!combo) return;
    for (int i = 0; i < HitScoring::COMBO_SEGMENTS; ++i)
        if (auto* image = combo->GetElemByName<engine::UiImage>(fmt::format("Status.{0}", i)))
            image->Object().SetActive(false);
    for (int i = 0; i < activeId && i < HitScoring::COMBO_SEGMENTS; ++i)
        if (auto* image = combo->GetElemByName<engine::UiImage>(fmt::format("Status.{0}", i)))
            image->Object().SetActive(true);
    auto* text = combo->GetElemByName<engine::UiText>("BonusCoins");
    if (!text) return;
    if (bonusCoins > 0) {
        text->SetText(fmt::format("+{0}<sprite=\"currency_right\" index=0>", bonusCoins));
        text->Object().SetActive(true);
        // Without this, a bonus 1.5 s after another would be hidden by the first timer after only
        // 0.5 s.
        StopRoutine(hideBonus_);
        hideBonus_ =
            StartRoutine(HideAfter(engine::Ref<engine::UiText>(text), BONUS_LABEL_SECONDS));
    } else {
        // A timer still running can stay: it would hide a hidden text, and the next bonus stops
        // it.
        text->Object().SetActive(false);
    }
}

}  // namespace Gameplay
