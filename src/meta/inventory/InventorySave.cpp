/*
 * Holds the unlock rules for single items and finds items and sets by linear search on their ids.
 * Definitions must be linked first; until then the unlock calls here return without effect. The
 * enum overloads translate the set to its name and forward.
 */
#include "meta/inventory/InventorySave.h"

#include "meta/inventory/ItemSetNames.h"
#include "utils/TimeUtils.h"

namespace ZUM::Saves {

ItemSaveObject::ItemSaveObject(Definition data_, std::string id_, std::int32_t collected_,
                               std::int64_t unlockTime_)
    : id(std::move(id_)), collected(collected_), unlockTime(unlockTime_), data(std::move(data_)) {}

// Needs all three tests: without a definition NeededCount is 0, which a count of 0 would pass, and
// with 3 of 3 parts but unlock time -1 the item still counts as locked.
bool ItemSaveObject::Unlocked() const {
    return data && unlockTime >= 0 && collected >= NeededCount();
}

void ItemSaveObject::UnlockItem() {
    if (!data) return;
    collected = NeededCount();
    unlockTime = Utils::TimeUtils::GetCurrentTimestamp();
}

// With 3 parts needed, 1 becomes 2 and stops there; 2 becomes 3 and UnlockItem stamps the time.
void ItemSaveObject::UnlockPart() {
    if (!data || Unlocked()) return;
    ++collected;
    if (collected >= NeededCount()) UnlockItem();
}

bool ItemSetSaveObject::NextAdReady() const {
    return nextAdReadyTimestamp < Utils::TimeUtils::GetCurrentTimestamp();
}

void ItemSetSaveObject::SelectItem(std::string_view itemId) {
    if (GetItemSave(itemId)) selectedItemId = std::string(itemId);
}

// The pointer refers into items and is invalid once that vector reallocates.
ItemSaveObject* ItemSetSaveObject::GetItemSave(std::string_view itemId) {
    for (auto& item : items)
        if (item.Id() == itemId) return &item;
    return nullptr;
}

ItemSetSaveObject* InventorySave::GetItemSet(std::string_view setId) {
    for (auto& set : itemSets)
        if (set.Id() == setId) return &set;
    return nullptr;
}

ItemSetSaveObject* InventorySave::GetItemSet(Inventory::ItemSets set) {
    return GetItemSet(Inventory::ItemSetName(set));
}

ItemSaveObject* InventorySave::GetItemSave(std::string_view setId, std::string_view itemId) {
    ItemSetSaveObject* set = GetItemSet(setId);
    return set ? set->GetItemSave(itemId) : nullptr;
}

ItemSaveObject* InventorySave::GetItemSave(Inventory::ItemSets set, std::string_view itemId) {
    return GetItemSave(Inventory::ItemSetName(set), itemId);
}

void InventorySave::SelectItem(std::string_view setId, std::string_view itemId) {
    if (ItemSetSaveObject* set = GetItemSet(setId)) set->SelectItem(itemId);
}

void InventorySave::SelectItem(Inventory::ItemSets set, std::string_view itemId) {
    SelectItem(Inventory::ItemSetName(set), itemId);
}

}  // namespace ZUM::Saves
