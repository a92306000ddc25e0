// CustomiseSingleScreenBase: the framework's customise screen. It shows the items
// of one item set as a grid of slots (one copy of the set's slot template per
// item, rebuilt on every entry), tabs for the sets ("Tab." + the set's member
// name), and per set a bottom panel with the coin button ("Price" shows its
// price), the advert button "UnlockPart" and the cooldown text "Cooldown".
//
// Order: AfterEnter flushes the tab (grid, bottom panel, "UnlockablesRepaint" to
// every slot, localised texts), then starts the cooldown timer (a routine that
// writes "Cooldown" once a second of game time while the screen is shown);
// BeforeLeave stops it and selects the splashes tab again for the next entry.
// The timer only writes the text: the button's state follows the next
// RefreshBottomPanel (entering again, changing tab, or an advert-button update
// that the scene binds to it).
//
// Scene-set fields: gridTransform, items (one ItemSetPrefab per set), the advert
// button's component and the two optional ready / cooldown objects, the clip names.
// While the inventory's roulette runs, the GUI click blocker keeps taps away.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"
#include "gui/SingleScreen.h"
#include "meta/ads/ZumRewardedAdComponent.h"
#include "meta/customise/ItemSetPrefab.h"
#include "services/AudioClipNames.h"

namespace ZUM::Inventory {

class CustomiseSingleScreenBase : public Gui::SingleScreen {
    VANTLE_COMPONENT(CustomiseSingleScreenBase)
  public:
    /// The pattern of the price text; argument 0 is the price.
    static constexpr std::string_view PRICE_PATTERN = "{Price{0}}";

    // --- scene-set fields ---
    engine::Ref<engine::GameObject> gridTransform;
    std::vector<ItemSetPrefab> items;
    /// The advert button's component: its placement follows the selected set.
    engine::Ref<Services::Ads::ZumRewardedAdComponent> rewardedAdComponent;
    engine::Ref<engine::GameObject> watchAdReadyTransform;
    engine::Ref<engine::GameObject> watchAdCooldownTransform;
    /// Kept with the screen for the scene's own use; the screen does not play them.
    Sounds::AudioClipNames randomItemTickAudioClip = Sounds::AudioClipNames::guiRandomizationSound;
    Sounds::AudioClipNames randomItemEndAudioClip = Sounds::AudioClipNames::guiRandomizationSound;

    void RemapReferences(engine::ReferenceRemapper& map) override;

    bool IsBackable() const override { return true; }
    void AfterEnter() override;
    void BeforeLeave() override;

    /// Bound to the tab buttons.
    void SelectTab(ItemSets tab);
    /// Sets the tab without refreshing.
    void SetSelectedTab(ItemSets initialTab) { selectedTab = initialTab; }
    ItemSets SelectedTab() const { return selectedTab; }
    /// The first entry of `items` for the set, or nullptr.
    ItemSetPrefab* GetItemSetPrefab(ItemSets itemSet);
    /// Shows the selected set's bottom panel only, then its advert button and price.
    void RefreshBottomPanel();
    /// The selected set's advert route is resting.
    bool HasSelectedTabActiveCooldown();
    /// Bound to the coin button.
    void UnlockRandomItemClick();
    /// Run by the advert button once an advert has been watched to its end.
    void UnlockRandomPartClick();

    /// "{0:00}:{1:00}": whole minutes and seconds of `remainingSeconds`, each at least two
    /// digits (minutes past 99 take three).
    static std::string FormatCooldown(std::int64_t remainingSeconds);
    /// Whether the cooldown timer routine is running.
    bool TimerRunning() const { return updateWatchAdTimerCoroutine.Running(); }

  protected:
    virtual void AfterEnterWrapped() {}
    virtual void BeforeLeaveWrapped() {}

  private:
    void FlushTab();
    void RefreshGrid();
    void UpdateItemPrice(std::int32_t price);
    void UpdateWatchAdButton(bool cooldownActive);
    /// Writes "Cooldown" when at least a second of the selected set's cooldown is left.
    void UpdateCooldownText();
    engine::Routine UpdateWatchAdTimerCoroutine();
    void StopTimer();

    ItemSets selectedTab = ItemSets::splashes;
    engine::RoutineHandle updateWatchAdTimerCoroutine;
};

}  // namespace ZUM::Inventory
