/*
 * Fills in the slot's hooks for splashes, using the inventory for progress, selection and colour.
 * SetId must come before the first repaint, because the colour and the "Corners" decoration are
 * settled then and not revisited. Later repaints only hide the frame and let the selected or
 * highlighted look bring it back.
 */
#include "meta/customise/SplashUnlockableSlot.h"

#include <fmt/format.h>

#include "content/ContentManager.h"
#include "engine/ui/UiImage.h"
#include "utils/ZumRandom.h"

namespace ZUM::Inventory {

using Managers::InventoryManager;

// Refreshes the cached entry on each call; without an inventory manager the last entry found is
// returned.
InventoryManager::SplashEntry SplashUnlockableSlot::Item() {
    // The saved half is looked up again each time: a load replaces the whole save record,
    // and a pointer kept from SetId would then point into the old one.
    if (InventoryManager* inventory = InventoryManager::Instance()) item = inventory->GetSplash(id);
    return item;
}

void SplashUnlockableSlot::SetId(std::int32_t newCellId, std::string_view itemId) {
    if (InventoryManager* inventory = InventoryManager::Instance())
        item = inventory->GetSplash(itemId);
    cellId = newCellId;
    UnlockableSlot::SetId(newCellId, itemId);
}

bool SplashUnlockableSlot::IsSelected() {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory) return false;
    const InventoryManager::SplashEntry selected = inventory->SelectedSplash();
    return selected.data && selected.data->id == id;
}

std::int32_t SplashUnlockableSlot::ProgressCurrent() {
    const InventoryManager::SplashEntry entry = Item();
    return entry.save ? entry.save->CollectedCount() : 0;
}

std::int32_t SplashUnlockableSlot::ProgressMax() {
    const InventoryManager::SplashEntry entry = Item();
    // An unknown splash needs 1 part and has 0 collected, so it counts as locked and not as
    // complete.
    return entry.data ? entry.data->parts : 1;
}

void SplashUnlockableSlot::SelectAction() {
    if (InventoryManager* inventory = InventoryManager::Instance()) inventory->SelectSplash(id);
}

void SplashUnlockableSlot::RepaintCommon() {
    // Done on each repaint, ahead of the early return, so a frame left by a highlight disappears
    // unless the item is selected.
    SetShown(Image("Frame"), false);
    if (shapeAndRotateSet) return;
    shapeAndRotateSet = true;
    // The upper bound is excluded: shapes run from 0 to 4 and angles from 0 to 359.
    shape_ = Utils::ZumRandom::Range(0, SHAPE_COUNT);
    angle_ = Utils::ZumRandom::Range(0, 360);
    shapeSprite_ = Managers::ContentManager::GetIconSprite(fmt::format("splash_{0}", shape_));
    const InventoryManager::SplashEntry entry = Item();
    const engine::Color color = entry.data ? entry.data->color : engine::Color{1, 1, 1, 1};
    SetShown(Image("Corners"), cellId == CORNERS_CELL);
    // Both pictures get the same shape, colour and angle, so unlocking the splash does not change
    // its stain.
    for (engine::UiImage* picture : {Image("Item"), Image("Item.Locked")}) {
        if (!picture) continue;
        picture->SetSprite(shapeSprite_);
        picture->SetColor(color);
        picture->Object().SetLocalRotation(static_cast<float>(angle_));
    }
}

// Swaps the frame's picture and does not call the base, so the highlight tint is not applied.
void SplashUnlockableSlot::OnHighlighted() {
    if (engine::UiImage* frame = Image("Frame")) {
        frame->SetSprite(spriteHighlighted);
        frame->Object().SetActive(true);
    }
}

void SplashUnlockableSlot::RepaintSelected() {
    // The base tints the frame and shows the picture; the frame is still hidden by RepaintCommon
    // until it is activated below.
    UnlockableSlot::RepaintSelected();
    if (engine::UiImage* frame = Image("Frame")) {
        frame->SetSprite(spriteSelected);
        frame->Object().SetActive(true);
    }
}

}  // namespace ZUM::Inventory
