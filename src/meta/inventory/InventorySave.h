// InventorySave: the inventory sub-record (root key "inventorySave"), the
// player's progress on each item set:
//   {"itemSets":[{"id":"splashes","selectedItemId":"white","nextAdReadyTimestamp":-1,
//                 "items":[{"id":"white","collected":1,"unlockTime":1700000000,
//                           "claimed":false}, ...]}]}
//
// An ItemSaveObject is linked to its definition (the content record, which
// says how many parts it needs) by the inventory's synchronisation; the link
// is not saved. An item without a definition (an id the content no longer
// has) is neither locked nor unlocked, and unlock calls leave it as it is.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/InventoryContentData.h"
#include "saves/Save.h"

namespace ZUM::Saves {

class ItemSaveObject : public engine::json::KeepsUnknownKeys {
  public:
    using Definition = std::shared_ptr<const Inventory::UnlockableItemDataRecord>;

    ItemSaveObject() = default;
    ItemSaveObject(Definition data, std::string id, std::int32_t collected,
                   std::int64_t unlockTime);

    const std::string& Id() const { return id; }
    std::int32_t CollectedCount() const { return collected; }
    bool Claimed() const { return claimed; }
    std::int64_t UnlockTime() const { return unlockTime; }
    /// Unlocked at some time (0 or later) with every part collected; false without a definition.
    bool Unlocked() const;
    bool HasData() const { return data != nullptr; }
    const Definition& Data() const { return data; }

    /// Collects every part now (nothing without a definition).
    void UnlockItem();
    /// One more part; the last one unlocks the item. Nothing when unlocked or undefined.
    void UnlockPart();
    void Claim() { claimed = true; }
    void SetData(Definition definition) { data = std::move(definition); }

    template <class Fields>
    void VisitFields(Fields& f) {
        f("id", id);
        f("collected", collected);
        f("unlockTime", unlockTime);
        f("claimed", claimed);
    }

  private:
    std::int32_t NeededCount() const { return data ? data->parts : 0; }

    std::string id;
    std::int32_t collected = 0;
    std::int64_t unlockTime = -1;
    bool claimed = false;
    Definition data;
};

class ItemSetSaveObject : public engine::json::KeepsUnknownKeys {
  public:
    ItemSetSaveObject() = default;
    explicit ItemSetSaveObject(std::string id_) : id(std::move(id_)) {}

    const std::string& Id() const { return id; }
    const std::string& SelectedItemId() const { return selectedItemId; }
    std::vector<ItemSaveObject>& Items() { return items; }
    const std::vector<ItemSaveObject>& Items() const { return items; }
    std::int64_t NextAdReadyTimestamp() const { return nextAdReadyTimestamp; }
    void SetNextAdReadyTimestamp(std::int64_t stamp) { nextAdReadyTimestamp = stamp; }
    /// The advert route is open again: its timestamp is strictly in the past.
    bool NextAdReady() const;

    /// Selects `itemId` only when the set holds an item with exactly that id.
    void SelectItem(std::string_view itemId);
    /// The first item with that id, or nullptr.
    ItemSaveObject* GetItemSave(std::string_view itemId);

    template <class Fields>
    void VisitFields(Fields& f) {
        f("id", id);
        f("selectedItemId", selectedItemId);
        f("nextAdReadyTimestamp", nextAdReadyTimestamp);
        f("items", items);
    }

  private:
    std::string id;
    std::string selectedItemId;
    std::int64_t nextAdReadyTimestamp = -1;
    std::vector<ItemSaveObject> items;
};

class InventorySave : public Save {
  public:
    std::vector<ItemSetSaveObject>& ItemSets() { return itemSets; }
    const std::vector<ItemSetSaveObject>& ItemSets() const { return itemSets; }

    ItemSetSaveObject* GetItemSet(std::string_view setId);
    ItemSetSaveObject* GetItemSet(Inventory::ItemSets set);
    ItemSaveObject* GetItemSave(std::string_view setId, std::string_view itemId);
    ItemSaveObject* GetItemSave(Inventory::ItemSets set, std::string_view itemId);
    void SelectItem(std::string_view setId, std::string_view itemId);
    void SelectItem(Inventory::ItemSets set, std::string_view itemId);

    template <class Fields>
    void VisitFields(Fields& f) {
        Save::VisitFields(f);
        f("itemSets", itemSets);
    }

  private:
    std::vector<ItemSetSaveObject> itemSets;
};

}  // namespace ZUM::Saves
