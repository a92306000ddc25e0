// ItemSetPrefab: what the customise screen needs of one item set: its id, the
// template object a slot of the set is copied from, and the set's bottom panel
// (shown while the set's tab is selected). Plain scene data; the references are
// weak and read as none once their objects are gone.
#pragma once

#include "content/InventoryContentData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace ZUM::Inventory {

struct ItemSetPrefab {
    ItemSets id = ItemSets::splashes;
    /// The template of one slot: a copy per item goes under the screen's grid.
    engine::Ref<engine::GameObject> slotPrefab;
    /// The set's bottom panel (buy button, advert button, timer).
    engine::Ref<engine::GameObject> lowerPanelTransform;
};

}  // namespace ZUM::Inventory
