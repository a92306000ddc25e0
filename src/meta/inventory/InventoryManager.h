// InventoryManager: the player's unlockable items (this game: the splashes,
// the colours an arrow bursts in).
//
// The definitions come from the content data (Content/InventoryContentData);
// the progress and the selection live in the inventory sub-record of the
// current save, taken anew on every use. ContentDataSync brings the two into
// line; it runs when the manager prepares and, as the save manager's project
// restore step, after every load.
//
// Unlocking goes through a roulette-like highlight over the locked items
// (a routine on this component, frame-stepped, with the GUI's click blocker on
// for its whole length), then a completion step:
// - UnlockRandomSplash: 300 coins for a whole random locked splash (the coins
//   are taken when the highlight ends);
// - UnlockRandomSplashPart: after a watched advert (the caller says so), one part
//   of a random locked splash, then the advert route rests for 30 minutes.
// While a highlight runs, further unlock requests are ignored: each would pay
// or unlock a second time against the balance checked before the first ended.
//
// GUI events: "UnlockableModified" (a slot repaints), "UnlockableHighlighted"
// (a slot shows the highlight), "RewardedButtonUpdate" (advert buttons refresh).
// Analytics: "ev_splash_IGC_purchase", "ev_splash_rewarded_purchase" with
// "splashID".
//
// Lifetime: a Manager (core/Manager.h), added at start-up after the save and
// currency managers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/InventoryContentData.h"
#include "core/Manager.h"
#include "meta/inventory/InventorySave.h"
#include "services/ads/AdPlacementFlags.h"

namespace ZUM::Managers {

class InventoryManager : public Manager<InventoryManager> {
    VANTLE_COMPONENT(InventoryManager)
  public:
    using ItemSets = Inventory::ItemSets;
    using Splash = std::shared_ptr<const Inventory::SplashDataRecord>;
    using ItemModel = std::shared_ptr<const Inventory::UnlockableItemDataRecord>;
    /// A splash's definition and its saved progress (either may be absent).
    struct SplashEntry {
        Splash data;
        Saves::ItemSaveObject* save = nullptr;
    };

    static constexpr std::int32_t SPLASHES_PRICE = 300;
    static constexpr std::int32_t DEFAULT_REWARDEDAD_COOLDOWN_MINUTES = 30;
    /// The highlight's six segments: each sweeps the list once, more slowly each time.
    static constexpr float HIGHLIGHT_CURVE[6] = {0.05f, 0.1f, 0.15f, 0.25f, 0.45f, 0.5f};

    InventoryManager() = default;
    InventoryManager(const InventoryManager& other);

    /// Brings the save into line with the content data (new sets and items, auto-unlocks,
    /// a valid selection). Asks for no save.
    void ContentDataSync();

    Saves::ItemSetSaveObject* GetItemSetSave(ItemSets itemSet);
    /// The set's definitions, in content order.
    std::vector<ItemModel> GetItemSetModel(ItemSets itemSet) const;
    /// Ids of the set's unlocked and locked items, in saved order (undefined items are in neither).
    std::vector<std::string> GetItemsUnlocked(ItemSets itemSet);
    std::vector<std::string> GetItemsLocked(ItemSets itemSet);

    /// Selects `id` when the set holds it (locked or not), asks for a save and repaints the
    /// previously highlighted, the previously selected and the new slot.
    void SelectItem(ItemSets itemSet, std::string_view id);
    void UnlockRandomItemInSet(ItemSets itemSet);
    void UnlockRandomPartInSet(ItemSets itemSet);
    std::int32_t GetItemPrice(ItemSets itemSet) const;
    /// Where the set's advert button shows adverts: customise for the splashes, other otherwise.
    static Services::Ads::RewardedPlacementFlags TranslateRewardedPlacement(ItemSets itemSet);

    const std::vector<Splash>& Splashes() const { return splashes; }
    void SelectSplash(std::string_view id) { SelectItem(ItemSets::splashes, id); }
    /// The selected splash: what an arrow's burst reads its colour from.
    SplashEntry SelectedSplash();
    SplashEntry GetSplash(std::string_view id);

    /// The coin route: 300 coins for a random locked splash.
    void UnlockRandomSplash();
    /// The advert route (call once the advert was watched to its end).
    void UnlockRandomSplashPart();

    /// A highlight routine is running (until the frame after its completion step).
    /// Moves the highlight onto `id` (what each step of the roulette does): the click
    /// blocker on, the previously highlighted and the new slot repainted, `id` highlighted.
    void HighlightItem(const std::string& id);

    bool HighlightRunning() const { return highlight_.Valid() && !highlight_.Done(); }
    const std::string& PreviouslyHighlightedItem() const { return previouslyHighlightedItem; }

  protected:
    void Prepare() override;
    void OnDestroyed() override;

  private:
    static Saves::InventorySave* CurrentInventorySave();
    void UnlockItem(ItemSets itemSet, const std::string& itemId);
    void UnlockPart(ItemSets itemSet, const std::string& itemId);
    std::string ChooseRandomLockedItem(ItemSets itemSet);
    void StartHighlight(std::string targetId, ItemSets itemSet, std::function<void()> done);
    engine::Routine RandomHighlightingCoroutine(std::string targetId, ItemSets itemSet,
                                                std::function<void()> postAnimationCallback);
    void UnlockDefaultItemsFromSet(Saves::ItemSetSaveObject& set);
    void SelectedItemValidate(Saves::ItemSetSaveObject& set);
    static void ActivateClickBlocker(bool on);
    static void RequestSave();

    std::string previouslyHighlightedItem;
    std::vector<Splash> splashes;
    engine::Routine highlight_;
    bool restoreStepSet_ = false;
};

}  // namespace ZUM::Managers
