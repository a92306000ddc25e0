/*
 * Runs a rewarded-advert offer as a chain of callbacks: the click handler starts the advert, the
 * result handler pays the prize and chooses a dialog, and closing that dialog leads to Finish,
 * which runs the stored action. Where no dialog is shown, Finish is called directly, so the chain
 * still ends. The action and the button's earlier click list are separate copies, so a setter can
 * replace the first without changing what deactivation puts back.
 */
#include "meta/ads/ZumRewardedAdComponent.h"

#include <cmath>

#include "content/L10n.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gui/GenericMsgBox.h"
#include "gui/GuiDependencies.h"
#include "gui/GuiManager.h"
#include "gui/animations/UiAnimations.h"
#include "meta/currency/Prize.h"
#include "services/SoundManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace ZUM::Services::Ads {

namespace {

using Managers::AdsManager;
using Managers::AnalyticsManager;
using Managers::SoundManager;

constexpr const char* PLACEMENT_PARAMETER = "placementAd";

/// The music the button pauses, when the scene has sound at all.
SoundManager* Sound() {
    return SoundManager::IfPresent();
}

}  // namespace

void ZumRewardedAdComponent::OnActivated() {
    BehaviourWrapper::OnActivated();
    Gui::ZumButton* button = Object().GetComponentInParent<Gui::ZumButton>();
    // Stored before the null check, so a failed lookup also clears a button kept from an earlier
    // activation.
    showRewardedAdButton = engine::Ref<Gui::ZumButton>(button);
    if (!button) {
        engine::log::Error("ZumRewardedAdComponent: no ZumButton on {0} or its parents",
                           Object().Name());
        return;
    }
    // Only a non-empty click list replaces RewardedAdAction; with an empty one, an action given
    // through a setter stays.
    if (!button->onClick.Empty()) {
        buttonPrevCallback = button->onClick;
        RewardedAdAction = button->onClick;
    }
    // The old clicks must leave the button, or they would run at once on a click, without the
    // advert.
    button->onClick = ActionList();
    button->onClick.Add(
        ActionList::CallbackType::Bind(*this, &ZumRewardedAdComponent::ShowRewardedAdAndGetPrize));
    // Finish may have disabled the button in an earlier cycle; activation offers it again.
    button->SetInteractable(true);
}

void ZumRewardedAdComponent::OnDeactivated() {
    // The button gets its own click list back (empty when it had none), so it never keeps
    // a takeover that would be taken for its own list at the next activation.
    if (Gui::ZumButton* button = showRewardedAdButton.Get())
        button->onClick = buttonPrevCallback ? *buttonPrevCallback : ActionList();
    // Without the reset, an activation that finds an empty click list would keep this old copy,
    // and the next deactivation would put it back.
    buttonPrevCallback.reset();
    BehaviourWrapper::OnDeactivated();
}

void ZumRewardedAdComponent::RemapReferences(engine::ReferenceRemapper& map) {
    BehaviourWrapper::RemapReferences(map);
    map.Remap(showRewardedAdButton);
}

void ZumRewardedAdComponent::ShowRewardedAdAndGetPrize() {
    Gui::ZumButton* button = showRewardedAdButton.Get();
    // The method is public, so this also stops calls that did not come from a click.
    if (!button || !button->Interactable()) return;
    AdsManager* ads = AdsManager::Instance();
    // A missing manager and an advert that is not ready both fall through to the NotReady report
    // below, before any show event is logged or music paused.
    if (ads && ads->RewardedAdReady()) {
        AnalyticsManager::LogEvent("ev_rewarded_show", PLACEMENT_PARAMETER,
                                   PlacementName(placement));
        if (SoundManager* sound = Sound()) sound->TryPauseAmbient();
        // The component may be gone by the time the advert reports, so the callback holds a Ref
        // and drops the result when Get gives null.
        ads->ShowRewardedAd(
            [self = engine::Ref<ZumRewardedAdComponent>(this)](RewardedAdResult result) {
                if (ZumRewardedAdComponent* c = self.Get()) c->OnRewardedResult(result);
            });
        return;
    }
    ReportFailure(RewardedAdResult::NotReady);
    OpenErrorDialog();
}

void ZumRewardedAdComponent::OnRewardedResult(RewardedAdResult result) {
    if (result != RewardedAdResult::Completed) {
        ReportFailure(result);
        OpenErrorDialog();
        return;
    }
    AnalyticsManager::LogEvent("ev_rewarded_success");
    // Paid before the dialog opens, so the coins do not depend on the player closing it.
    if (internalGivePrize) GivePrize();
    // Without an action there is nothing for the dialog to precede, so the cycle finishes at once
    // even with the flag set.
    if (showDialogAboutPrizeBeforeAction && RewardedAdAction)
        OpenPrizeDialog();
    else
        Finish(true);
}

std::int32_t ZumRewardedAdComponent::InternalPrizeAmount() const {
    // Counts only the part above a single share: 20 coins with multiplier 5 give 20 x 4 = 80,
    // while multipliers of 1, 0 or less give 0.
    return rewardedPrize * std::max(prizeMultiplier - 1, 0);
}

void ZumRewardedAdComponent::GivePrize() {
    const std::int32_t amount = InternalPrizeAmount();
    if (amount == 0) return;
    // A prize of coins: opening it adds them through the currency manager.
    Prize prize({std::make_shared<PrizeItem>(Currency::SoftCurrency, amount)});
    prize.Consume();
}

void ZumRewardedAdComponent::ReportFailure(RewardedAdResult result) {
    // Any result not named here counts as failed; OnRewardedResult never passes Completed.
    const char* event = result == RewardedAdResult::Skipped    ? "ev_rewarded_skipped"
                        : result == RewardedAdResult::NotReady ? "ev_rewarded_notready"
                                                               : "ev_rewarded_failed";
    AnalyticsManager::LogEvent(event, PLACEMENT_PARAMETER, PlacementName(placement));
}

void ZumRewardedAdComponent::OpenErrorDialog() {
    OpenClosingDialog(Gui::GuiDependencies::Current().GetIconSprite("icon_error"),
                      "{NoAdToDisplay}", "{Continue}", false);
}

std::string ZumRewardedAdComponent::PrizeDialogBody() const {
    // The same limit below which InternalPrizeAmount adds nothing.
    if (prizeMultiplier < 2) return "{Reward}";
    return Language::L10n::Pack("{YourRewardIsFiveFold}", prizeMultiplier);
}

void ZumRewardedAdComponent::OpenPrizeDialog() {
    // Pays nothing itself, but closing the dialog runs Finish(true), so a direct call to this
    // public method also leads to the action.
    OpenClosingDialog(dialogSprite, PrizeDialogBody(), "{Ok}", true);
}

void ZumRewardedAdComponent::OpenClosingDialog(std::shared_ptr<const engine::Sprite> icon,
                                               std::string_view body, std::string_view label,
                                               bool success) {
    Gui::GuiManager* manager = Gui::GuiManager::Instance();
    Gui::GenericMsgBox* box = manager ? manager->GetGenericDialog(false) : nullptr;
    // With no box there is no close button to continue the cycle, so it finishes here with the
    // same outcome.
    if (!box) {
        Finish(success);
        return;
    }
    box->SetIcon(std::move(icon))
        .SetBody(body)
        .ConfirmToClose(
            [self = engine::Ref<ZumRewardedAdComponent>(this), success] {
                if (ZumRewardedAdComponent* c = self.Get()) c->Finish(success);
            },
            label);
    box->Open();
}

void ZumRewardedAdComponent::Finish(bool success) {
    // A failed cycle runs the action only with performActionOnFailure.
    if ((success || performActionOnFailure) && RewardedAdAction) {
        // A copy: the action may replace the component's action list while it runs.
        ActionList action = *RewardedAdAction;
        action.Invoke();
    }
    // Applies after a failure too: an advert that was not ready also uses up the offer, and clicks
    // are ignored until the button is enabled again, as OnActivated does.
    if (!infiniteButtonClick) {
        if (Gui::ZumButton* button = showRewardedAdButton.Get()) button->SetInteractable(false);
        // The walk starts at this component's object, not at the button, which may sit on a
        // parent.
        Object().Walk(false, [](const engine::GameObject& o) {
            for (Gui::UiAnimations* anim : o.GetComponents<Gui::UiAnimations>())
                if (anim->IsActiveAndEnabled()) anim->StopAnimation();
            return true;
        });
    }
    if (showDialogAboutPrizeBeforeAction)
        if (SoundManager* sound = Sound()) sound->TryResumeAmbient();
}

void ZumRewardedAdComponent::SetupReady() {
    if (lureEventAllowed) PutLureEvent();
}

void ZumRewardedAdComponent::PutLureEvent() {
    // Does not look at lureEventAllowed; only SetupReady does, so a direct call logs regardless.
    AnalyticsManager::LogEvent("ev_rewarded_lure", PLACEMENT_PARAMETER, PlacementName(placement));
}

ZumRewardedAdComponent& ZumRewardedAdComponent::SetInfiniteButtonClick(bool value) {
    infiniteButtonClick = value;
    return *this;
}
ZumRewardedAdComponent& ZumRewardedAdComponent::SetShowDialogAboutPrizeBeforeAction(bool value) {
    showDialogAboutPrizeBeforeAction = value;
    return *this;
}
ZumRewardedAdComponent& ZumRewardedAdComponent::SetPlacement(RewardedPlacementFlags adPlacement) {
    placement = adPlacement;
    return *this;
}
// When the button has clicks of its own, call this after activation, because OnActivated
// overwrites the action with them.
ZumRewardedAdComponent& ZumRewardedAdComponent::SetRewardedAdAction(std::function<void()> action) {
    // An empty function clears the action, so the checks in OnRewardedResult and Finish see none,
    // instead of holding a callback that cannot be invoked.
    if (!action) {
        RewardedAdAction.reset();
        return *this;
    }
    ActionList list;
    list.Add(std::move(action));
    RewardedAdAction = std::move(list);
    return *this;
}
ZumRewardedAdComponent& ZumRewardedAdComponent::SetRewardedAdAction(ActionList action) {
    // Stored as given: even an empty list counts as an action here, so the reward dialog can still
    // appear.
    RewardedAdAction = std::move(action);
    return *this;
}
ZumRewardedAdComponent& ZumRewardedAdComponent::SetRewardedPrize(std::int32_t prize) {
    rewardedPrize = prize;
    return *this;
}
// 2.1 becomes 3. It returns nothing, so it can only end a chain, and a double argument is
// ambiguous between the two overloads: write 2.1f.
void ZumRewardedAdComponent::SetRewardedPrize(float prize) {
    rewardedPrize = static_cast<std::int32_t>(std::ceil(prize));
}
ZumRewardedAdComponent& ZumRewardedAdComponent::SetRewardedPrizeMultiplier(
    std::int32_t multiplier) {
    // Read when the result arrives, not at the click, so a change made during the advert affects
    // both the coins and the dialog text.
    prizeMultiplier = multiplier;
    return *this;
}
ZumRewardedAdComponent& ZumRewardedAdComponent::SetLureEventAllowed(bool value) {
    lureEventAllowed = value;
    return *this;
}
ZumRewardedAdComponent& ZumRewardedAdComponent::SetDialogSprite(
    std::shared_ptr<const engine::Sprite> sprite) {
    dialogSprite = std::move(sprite);
    return *this;
}
ZumRewardedAdComponent& ZumRewardedAdComponent::SetInternalGivePrize(bool value) {
    // With false, a completed advert still logs its success and runs the action, but adds no coins
    // here.
    internalGivePrize = value;
    return *this;
}

}  // namespace ZUM::Services::Ads
