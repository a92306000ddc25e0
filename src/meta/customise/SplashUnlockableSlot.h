// SplashUnlockableSlot: the slot of one splash. It reads the splash's definition
// and saved progress from the inventory (taken when the slot gets its id), shows
// the splash in its colour on one of the five stain shapes at a random angle
// (both drawn once per slot and kept for its lifetime: a new grid draws new
// ones), the selected and highlighted frame pictures, and "Corners" on cell 4.
//
// Extra children: UiImage "Corners". Lifetime: as UnlockableSlot.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "meta/customise/UnlockableSlot.h"
#include "meta/inventory/InventoryManager.h"

namespace ZUM::Inventory {

class SplashUnlockableSlot : public UnlockableSlot {
    VANTLE_COMPONENT(SplashUnlockableSlot)
  public:
    /// The number of stain shapes ("splash_0" to "splash_4" among the content icons).
    static constexpr int SHAPE_COUNT = 5;
    /// The cell that carries the "Corners" decoration.
    static constexpr std::int32_t CORNERS_CELL = 4;

    // --- template fields ---
    std::shared_ptr<const engine::Sprite> spriteHighlighted;
    std::shared_ptr<const engine::Sprite> spriteSelected;

    void SetId(std::int32_t cellId, std::string_view itemId) override;
    bool IsSelected() override;
    std::int32_t ProgressCurrent() override;
    std::int32_t ProgressMax() override;
    void SelectAction() override;
    void RepaintCommon() override;
    void OnHighlighted() override;
    void RepaintSelected() override;

    std::int32_t CellId() const { return cellId; }
    /// The stain shape (0 to 4) and angle (whole degrees) drawn for this slot; -1 before
    /// the first repaint.
    int Shape() const { return shape_; }
    int Angle() const { return angle_; }

  private:
    /// The splash as the inventory holds it now (the save may have been replaced by a load).
    Managers::InventoryManager::SplashEntry Item();

    Managers::InventoryManager::SplashEntry item;
    bool shapeAndRotateSet = false;
    std::int32_t cellId = -1;
    int shape_ = -1;
    int angle_ = -1;
    std::shared_ptr<const engine::Sprite> shapeSprite_;
};

}  // namespace ZUM::Inventory
