// ZumRewardedAdComponent: turns a framework button (Gui::ZumButton, on this
// object or the nearest parent) into a button that offers a reward for
// watching a rewarded advert.
//
// When activated it takes over the button's click: the button's own click
// list (when it has one) becomes the action run after a completed advert, and
// the button's new click list holds only ShowRewardedAdAndGetPrize. When
// deactivated the button gets its own list back, so re-activating takes it
// over again.
//
// One cycle: click (ambient music paused, "ev_rewarded_show") -> the advert ->
// its result, one frame after the advert reports -> Completed: "ev_rewarded_success",
// the internal prize (rewardedPrize x max(prizeMultiplier - 1, 0) coins), the
// reward dialog (saying the multiplier) when there is an action -> finish with success; anything
// else: "ev_rewarded_skipped" / "ev_rewarded_notready" / "ev_rewarded_failed", the error dialog ->
// finish with failure. Finishing runs the action (on success, or always with
// performActionOnFailure), disables the button and stops its UI animations unless
// infiniteButtonClick, and resumes the ambient music. An advert that never reports leaves the cycle
// open (the button stays usable).
//
// The setters return the component, so calls chain:
//   button.SetPlacement(RewardedPlacementFlags::doubleCoins).SetRewardedPrize(20);
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/BehaviourWrapper.h"
#include "engine/core/CallbackList.h"
#include "engine/render/Sprite.h"
#include "gui/buttons/ZumButton.h"
#include "services/ads/AdPlacementFlags.h"
#include "services/ads/RewardedAdResult.h"

namespace ZUM::Services::Ads {

class ZumRewardedAdComponent : public Managers::BehaviourWrapper {
    VANTLE_COMPONENT(ZumRewardedAdComponent)
  public:
    using ActionList = engine::CallbackList<>;

    // --- fields (scene data or the setters) ---
    RewardedPlacementFlags placement = RewardedPlacementFlags::none;
    bool infiniteButtonClick = false;
    bool lureEventAllowed = true;
    engine::Ref<Gui::ZumButton> showRewardedAdButton;
    bool internalGivePrize = true;
    std::int32_t rewardedPrize = 0;
    std::int32_t prizeMultiplier = 0;
    bool performActionOnFailure = false;
    bool showDialogAboutPrizeBeforeAction = true;
    std::shared_ptr<const engine::Sprite> dialogSprite;
    /// What runs after the advert; absent: nothing.
    std::optional<ActionList> RewardedAdAction;
    /// The button's click list as it was before the takeover.
    std::optional<ActionList> buttonPrevCallback;

    void ShowRewardedAdAndGetPrize();
    void OpenPrizeDialog();
    void SetupReady();
    void PutLureEvent();

    ZumRewardedAdComponent& SetInfiniteButtonClick(bool value);
    ZumRewardedAdComponent& SetShowDialogAboutPrizeBeforeAction(bool value);
    ZumRewardedAdComponent& SetPlacement(RewardedPlacementFlags adPlacement);
    ZumRewardedAdComponent& SetRewardedAdAction(std::function<void()> action);
    ZumRewardedAdComponent& SetRewardedAdAction(ActionList action);
    ZumRewardedAdComponent& SetRewardedPrize(std::int32_t prize);
    /// Rounded up to a whole number of coins.
    void SetRewardedPrize(float prize);
    ZumRewardedAdComponent& SetRewardedPrizeMultiplier(std::int32_t multiplier);
    ZumRewardedAdComponent& SetLureEventAllowed(bool value);
    ZumRewardedAdComponent& SetDialogSprite(std::shared_ptr<const engine::Sprite> sprite);
    ZumRewardedAdComponent& SetInternalGivePrize(bool value);

    /// The coins a completed advert adds: rewardedPrize x max(prizeMultiplier - 1, 0).
    std::int32_t InternalPrizeAmount() const;
    /// What the reward dialog says: "{YourRewardIsFiveFold}" packed with prizeMultiplier
    /// (the reward's real multiple), or "{Reward}" when the offer multiplies nothing (below 2).
    std::string PrizeDialogBody() const;

    void OnActivated() override;
    void OnDeactivated() override;
    void RemapReferences(engine::ReferenceRemapper& map) override;

  private:
    void OnRewardedResult(RewardedAdResult result);
    void ReportFailure(RewardedAdResult result);
    void OpenErrorDialog();
    /// The generic box without cancel: `icon`, `body`, one button `label` that closes it and
    /// finishes the cycle with `success`.
    void OpenClosingDialog(std::shared_ptr<const engine::Sprite> icon, std::string_view body,
                           std::string_view label, bool success);
    void Finish(bool success);
    void GivePrize();
};

}  // namespace ZUM::Services::Ads
