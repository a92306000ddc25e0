// The item sets' names (a member's name is its set id in the save and its list
// name in the content data), in declaration order.
#pragma once

#include <array>
#include <string_view>

#include "content/InventoryContentData.h"

namespace ZUM::Inventory {

inline constexpr std::array<ItemSets, 1> ALL_ITEM_SETS = {ItemSets::splashes};

constexpr std::string_view ItemSetName(ItemSets set) {
    switch (set) {
        case ItemSets::splashes:
            return "splashes";
    }
    return "";
}

}  // namespace ZUM::Inventory
