// YouLosePopup: the popup "YouLose" that the loss opens (game time already
// stopped). Before it enters it blocks clicks for CLICK_BLOCK_SECONDS of real
// time (so a tap meant for the round does not press a button), then shows
// either its plain panel or, when the round earned coins and a rewarded advert
// is ready, the panel offering to double the round's coins. DoubleCoins is the
// reward: the round's coins once more, the counters redrawn, back to the menu,
// saved.
//
// Not backable: the back key leaves it in place (its buttons lead on).
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "gui/Popup.h"
#include "gui/buttons/ZumButton.h"

namespace Gameplay {

class YouLosePopup : public Gui::Popup {
    VANTLE_COMPONENT(YouLosePopup)
  public:
    static constexpr float CLICK_BLOCK_SECONDS = 0.5f;  // real time

    // Scene-set fields.
    engine::Ref<Gui::ZumButton> multiplyButton;
    engine::Ref<engine::GameObject> defaultPanel;
    engine::Ref<engine::GameObject> multiplyPanel;

    /// The doubling is offered: the round earned coins and a rewarded advert is ready.
    static bool OfferDoubleCoins(int roundCoins, bool rewardedAdReady) {
        return roundCoins > 0 && rewardedAdReady;
    }
    /// Whether a rewarded advert is ready now (per engine; false until adverts answer it).
    static std::function<bool()>& RewardedAdReady();
    /// Hands the rewarded button its reward and readies it (per engine; until adverts
    /// provide it, the button is only made interactable).
    static std::function<void(Gui::ZumButton&, std::function<void()>)>& SetUpRewardedButton();

    bool IsBackable() const override { return false; }
    void BeforeEnter() override;
    void DoubleCoins();

    void RemapReferences(engine::ReferenceRemapper& map) override;
};

}  // namespace Gameplay
