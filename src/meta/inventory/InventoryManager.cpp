/*
 * Keeps saved item progress matched to the content definitions, answers queries about it, and runs
 * the two unlock routes. Both routes check their conditions, draw a locked target and hand
 * StartHighlight a completion lambda; the coroutine calls it after the last roulette step, and
 * only there do the routes change progress, balance or advert cooldown. Both test highlight_
 * before starting. previouslyHighlightedItem links the steps: whoever moves the highlight repaints
 * the old slot before storing the new id.
 */
#include "meta/inventory/InventoryManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

#include "content/ContentManager.h"
#include "engine/core/Engine.h"
#include "gui/GuiManager.h"
#include "meta/currency/CurrencyManager.h"
#include "meta/inventory/ItemSetNames.h"
#include "meta/save/ProjectSaveManager.h"
#include "services/EventManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "utils/TimeUtils.h"
#include "utils/ZumRandom.h"

namespace ZUM::Managers {

using Inventory::ItemSetName;
using Saves::ItemSaveObject;
using Saves::ItemSetSaveObject;

namespace {

void Modified(const std::string& id) {
    EventManager::TriggerGuiEvent("UnlockableModified", id);
}

void LogSplashEvent(std::string_view ev, const std::string& splashId) {
    if (AnalyticsManager::Prepared()) AnalyticsManager::LogEvent(ev, "splashID", splashId);
}

double RealTime() {
    return engine::Engine::Current()->Clock().unscaledTime;
}

}  // namespace

// Passes on only the base; the members take their defaults. With restoreStepSet_ false, destroying
// a copy that was never prepared leaves the original's restore step alone.
InventoryManager::InventoryManager(const InventoryManager& other)
    : Manager<InventoryManager>(other) {}

void InventoryManager::Prepare() {
    if (auto* saves = ProjectSaveManager::CurrentIfPrepared()) {
        engine::Ref<InventoryManager> self(this);
        saves->SetRestoreStep(RestoreStep::Custom, [self] {
            if (self) self->ContentDataSync();
        });
        restoreStepSet_ = true;
    }
    ContentDataSync();
}

void InventoryManager::OnDestroyed() {
    // Only an instance that registered the step clears it; without the flag, one that never
    // prepared could remove another's step.
    if (restoreStepSet_)
        if (auto* saves = ProjectSaveManager::CurrentIfPrepared())
            saves->SetRestoreStep(RestoreStep::Custom, {});
    Manager<InventoryManager>::OnDestroyed();
}

Saves::InventorySave* InventoryManager::CurrentInventorySave() {
    auto* saves = ProjectSaveManager::Current();
    return saves ? &saves->InventorySave() : nullptr;
}

void InventoryManager::RequestSave() {
    if (auto* saves = ProjectSaveManager::Current()) saves->SaveLocal();
}

void InventoryManager::ContentDataSync() {
    Saves::InventorySave* save = CurrentInventorySave();
    if (!save) return;
    // Missing sets are added before any set pointer is taken, since growing the vector can move
    // the sets. This also makes the dereference of the splashes set below valid.
    for (Inventory::ItemSets set : Inventory::ALL_ITEM_SETS)
        if (!save->GetItemSet(set)) save->ItemSets().emplace_back(std::string(ItemSetName(set)));

    splashes.clear();
    if (auto content = ContentManager::OpenContentData<Inventory::InventoryContentData>()) {
        if (const auto* list = content->GetList<Inventory::SplashDataRecord>("splashes")) {
            splashes.reserve(list->size());
            // Aliasing pointers: each keeps the whole (shared, per-run) asset alive.
            for (const auto& record : *list) splashes.push_back(Splash(content, &record));
        }
    }

    ItemSetSaveObject& set = *save->GetItemSet(Inventory::ItemSets::splashes);
    auto& items = set.Items();
    // Room for every new item first: the index below views the items' ids in place.
    items.reserve(items.size() + splashes.size());
    std::unordered_map<std::string_view, std::size_t> firstById;
    firstById.reserve(items.capacity());
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].SetData(nullptr);  // an item no definition names any more stays unlinked
        // emplace keeps the first index for a repeated id, the same item GetItemSave returns; a
        // later duplicate stays unlinked and counts as neither locked nor unlocked.
        firstById.emplace(items[i].Id(), i);
    }
    for (const Splash& splash : splashes) {
        auto it = firstById.find(splash->id);
        if (it != firstById.end()) {
            items[it->second].SetData(splash);
        } else {
            items.emplace_back(splash, splash->id, 0, -1);
            firstById.emplace(items.back().Id(), items.size() - 1);
        }
    }

    // Default unlocks come first so that validation can pick from them. On a new save the
    // selection is empty and nothing else is unlocked, so the reverse order would select no item.
    for (Inventory::ItemSets member : Inventory::ALL_ITEM_SETS) {
        ItemSetSaveObject* memberSet = save->GetItemSet(member);
        UnlockDefaultItemsFromSet(*memberSet);
        SelectedItemValidate(*memberSet);
    }
}

void InventoryManager::UnlockDefaultItemsFromSet(ItemSetSaveObject& set) {
    for (ItemSaveObject& item : set.Items()) {
        const auto& data = item.Data();
        // The tests keep a repeated sync from stamping a new unlock time. With 1 part, an item at
        // collected 0 and time -1 is unlocked; on the next load its time is no longer negative and
        // it is skipped.
        if (data && data->autounlock && item.UnlockTime() < 0 &&
            item.CollectedCount() < data->parts)
            item.UnlockItem();
    }
}

void InventoryManager::SelectedItemValidate(ItemSetSaveObject& set) {
    // A selection stays as long as its item exists in the set, even locked or without a
    // definition. Otherwise the first unlocked item in saved order takes over.
    if (set.GetItemSave(set.SelectedItemId())) return;
    for (const ItemSaveObject& item : set.Items())
        if (item.Unlocked()) {
            set.SelectItem(item.Id());
            return;
        }
}

ItemSetSaveObject* InventoryManager::GetItemSetSave(ItemSets itemSet) {
    Saves::InventorySave* save = CurrentInventorySave();
    return save ? save->GetItemSet(itemSet) : nullptr;
}

std::vector<InventoryManager::ItemModel> InventoryManager::GetItemSetModel(ItemSets itemSet) const {
    if (itemSet != ItemSets::splashes) return {};
    return {splashes.begin(), splashes.end()};
}

std::vector<std::string> InventoryManager::GetItemsUnlocked(ItemSets itemSet) {
    std::vector<std::string> ids;
    if (ItemSetSaveObject* set = GetItemSetSave(itemSet))
        for (const ItemSaveObject& item : set->Items())
            if (item.HasData() && item.Unlocked()) ids.push_back(item.Id());
    return ids;
}

// The HasData test matters here: Unlocked is false without a definition, so an item the content
// dropped would otherwise be listed as locked and could be drawn as an unlock target.
std::vector<std::string> InventoryManager::GetItemsLocked(ItemSets itemSet) {
    std::vector<std::string> ids;
    if (ItemSetSaveObject* set = GetItemSetSave(itemSet))
        for (const ItemSaveObject& item : set->Items())
            if (item.HasData() && !item.Unlocked()) ids.push_back(item.Id());
    return ids;
}

void InventoryManager::SelectItem(ItemSets itemSet, std::string_view id) {
    ItemSetSaveObject* set = GetItemSetSave(itemSet);
    // Copied, because selecting overwrites the string this reads from, and the old slot still has
    // to be repainted afterwards.
    const std::string previous = set ? set->SelectedItemId() : std::string();
    const std::string chosen(id);
    if (set) set->SelectItem(chosen);
    RequestSave();
    const std::string highlighted = previouslyHighlightedItem;
    Modified(highlighted);
    Modified(previous);
    Modified(chosen);
}

void InventoryManager::UnlockRandomItemInSet(ItemSets itemSet) {
    if (itemSet == ItemSets::splashes) UnlockRandomSplash();
}

void InventoryManager::UnlockRandomPartInSet(ItemSets itemSet) {
    if (itemSet == ItemSets::splashes) UnlockRandomSplashPart();
}

std::int32_t InventoryManager::GetItemPrice(ItemSets itemSet) const {
    return itemSet == ItemSets::splashes ? SPLASHES_PRICE : 0;
}

Services::Ads::RewardedPlacementFlags InventoryManager::TranslateRewardedPlacement(
    ItemSets itemSet) {
    return itemSet == ItemSets::splashes ? Services::Ads::RewardedPlacementFlags::customise
                                         : Services::Ads::RewardedPlacementFlags::other;
}

// Definition and progress are looked up separately, so one can be found without the other. The
// save pointer points into the set's item vector; do not keep it across a sync or load.
InventoryManager::SplashEntry InventoryManager::GetSplash(std::string_view id) {
    SplashEntry entry;
    for (const Splash& splash : splashes)
        if (splash->id == id) {
            entry.data = splash;
            break;
        }
    if (ItemSetSaveObject* set = GetItemSetSave(ItemSets::splashes))
        entry.save = set->GetItemSave(id);
    return entry;
}

InventoryManager::SplashEntry InventoryManager::SelectedSplash() {
    ItemSetSaveObject* set = GetItemSetSave(ItemSets::splashes);
    if (!set) return {};
    const std::string selected = set->SelectedItemId();
    return GetSplash(selected);
}

// Completes the highlight: the roulette stops one slot before the target, and the events here move
// it on. The old slot is repainted before previouslyHighlightedItem is overwritten.
void InventoryManager::UnlockItem(ItemSets itemSet, const std::string& itemId) {
    if (ItemSetSaveObject* set = GetItemSetSave(itemSet))
        if (ItemSaveObject* item = set->GetItemSave(itemId)) item->UnlockItem();
    Modified(previouslyHighlightedItem);
    Modified(itemId);
    EventManager::TriggerGuiEvent("UnlockableHighlighted", itemId);
    previouslyHighlightedItem = itemId;
    RequestSave();
}

void InventoryManager::UnlockPart(ItemSets itemSet, const std::string& itemId) {
    if (ItemSetSaveObject* set = GetItemSetSave(itemSet))
        if (ItemSaveObject* item = set->GetItemSave(itemId)) item->UnlockPart();
    Modified(previouslyHighlightedItem);
    Modified(itemId);
    EventManager::TriggerGuiEvent("UnlockableHighlighted", itemId);
    previouslyHighlightedItem = itemId;
    RequestSave();
}

// Returns an empty id when nothing is locked. The drawn number is used directly as an index, so
// this relies on Range leaving out its upper bound: 3 locked items need 0, 1 or 2.
std::string InventoryManager::ChooseRandomLockedItem(ItemSets itemSet) {
    const std::vector<std::string> locked = GetItemsLocked(itemSet);
    if (locked.empty()) return {};
    return locked[static_cast<std::size_t>(
        Utils::ZumRandom::Range(0, static_cast<int>(locked.size())))];
}

void InventoryManager::UnlockRandomSplash() {
    if (HighlightRunning()) {
        engine::log::Warning("Splash unlock ignored: a highlight is still running");
        return;
    }
    if (GetItemsLocked(ItemSets::splashes).empty()) return;
    CurrencyManager* currency = CurrencyManager::Instance();
    if (!currency ||
        currency->CurrencyGet(Currency::SoftCurrency) < GetItemPrice(ItemSets::splashes))
        return;
    const std::string target = ChooseRandomLockedItem(ItemSets::splashes);
    // The coins are taken here and not at the request, so a highlight that never finishes costs
    // nothing. SelectItem comes last, so its save request follows both the unlock and the payment.
    StartHighlight(target, ItemSets::splashes, [this, target] {
        UnlockItem(ItemSets::splashes, target);
        if (CurrencyManager* coins = CurrencyManager::Instance()) {
            coins->CurrencyAdd(Currency::SoftCurrency, -GetItemPrice(ItemSets::splashes));
            coins->UpdateCoinsGui();
        }
        LogSplashEvent("ev_splash_IGC_purchase", target);
        SelectItem(ItemSets::splashes, target);
    });
}

void InventoryManager::UnlockRandomSplashPart() {
    if (HighlightRunning()) {
        engine::log::Warning("Splash part unlock ignored: a highlight is still running");
        return;
    }
    if (GetItemsLocked(ItemSets::splashes).empty()) return;
    ItemSetSaveObject* set = GetItemSetSave(ItemSets::splashes);
    if (!set || !set->NextAdReady()) return;
    const std::string target = ChooseRandomLockedItem(ItemSets::splashes);
    StartHighlight(target, ItemSets::splashes, [this, target] {
        LogSplashEvent("ev_splash_rewarded_purchase", target);
        // The cooldown starts when the highlight ends, even if the part does not complete the
        // item. It is set before UnlockPart, whose save request then follows it.
        if (ItemSetSaveObject* s = GetItemSetSave(ItemSets::splashes))
            s->SetNextAdReadyTimestamp(
                Utils::TimeUtils::GetCurrentTimestamp() +
                Utils::TimeUtils::GetTimestampFromMinutes(DEFAULT_REWARDEDAD_COOLDOWN_MINUTES));
        UnlockPart(ItemSets::splashes, target);
        const SplashEntry unlocked = GetSplash(target);
        // Selected only once complete: with 3 parts, going from 1 to 2 leaves the selection alone,
        // going from 2 to 3 selects the item.
        if (unlocked.save && unlocked.save->Unlocked()) SelectItem(ItemSets::splashes, target);
        EventManager::TriggerGuiEvent("RewardedButtonUpdate", "");
    });
}

void InventoryManager::StartHighlight(std::string targetId, ItemSets itemSet,
                                      std::function<void()> done) {
    highlight_ = RandomHighlightingCoroutine(std::move(targetId), itemSet, std::move(done));
    StartRoutine(highlight_);
}

void InventoryManager::ActivateClickBlocker(bool on) {
    if (Gui::GuiManager::Prepared())
        if (Gui::GuiManager* gui = Gui::GuiManager::Instance()) gui->ActivateGuiClickBlocker(on);
}

void InventoryManager::HighlightItem(const std::string& id) {
    ActivateClickBlocker(true);
    Modified(previouslyHighlightedItem);
    Modified(id);
    EventManager::TriggerGuiEvent("UnlockableHighlighted", id);
    previouslyHighlightedItem = id;
}

engine::Routine InventoryManager::RandomHighlightingCoroutine(
    std::string targetId, ItemSets itemSet, std::function<void()> postAnimationCallback) {
    const std::vector<std::string> list = GetItemsLocked(itemSet);
    const int n = static_cast<int>(list.size());
    // Grows with the list: 4 locked items give 2.2 s, so the last segment lasts 0.5 × 2.2 = 1.1 s
    // with steps of 0.275 s. The curve's factors add up to 1.5, so all six take about 3.3 s.
    const float duration = 1.0f + 0.3f * static_cast<float>(n);
    const auto found = std::find(list.begin(), list.end(), targetId);
    const int targetIndex = found == list.end() ? -1 : static_cast<int>(found - list.begin());
    // The sweep ends one slot before the target, because the completion step highlights the target
    // itself. With 4 items, target index 2 stops at 1, and index 0 wraps to stop at 3.
    const int stopPosition = targetIndex > 0 ? targetIndex - 1 : n - 1;
    int position = n > 0 ? Utils::ZumRandom::Range(0, n) : 0;

    if (n >= 2) {
        bool lastLap = false;
        for (int k = 0; k < 6; ++k) {
            const float segment = HIGHLIGHT_CURVE[k] * duration;
            const float stepTime = segment / static_cast<float>(n);
            const double segmentEnd = RealTime() + segment;
            while (segmentEnd > RealTime() || lastLap) {
                position = (position + 1) % n;
                HighlightItem(list[static_cast<std::size_t>(position)]);
                co_await engine::WaitSeconds{stepTime};
                // Only the last segment may overrun its time: lastLap keeps the loop stepping
                // until position reaches stopPosition. Earlier segments end wherever their time
                // runs out.
                if (k == 5 && !(segmentEnd > RealTime())) lastLap = position != stopPosition;
            }
        }
    }
    if (postAnimationCallback) postAnimationCallback();
    ActivateClickBlocker(false);
    // Keeps the routine unfinished for one more frame, so HighlightRunning still refuses requests
    // in the frame of the completion step.
    co_await engine::NextFrame{};
}

}  // namespace ZUM::Managers
