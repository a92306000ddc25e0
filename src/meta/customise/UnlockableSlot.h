// UnlockableSlot: one cell of the customise screen's grid, showing one
// unlockable item and painting itself from the item's saved progress:
//   locked       "Item.Locked" and the part markers shown, "Item" hidden
//   unlocked     "Item" shown, markers hidden
//   selected     "Item" shown in the selected frame
//   highlighted  the frame tinted for the roulette's current step
// A tap on an unlocked, not yet selected item selects it.
//
// The slot never polls: the scene binds OnUnlockableChanged, OnUnlockableHighlighted
// and OnRepaint to the GUI events "UnlockableModified", "UnlockableHighlighted" and
// "UnlockablesRepaint" through event-listener components on the slot's template,
// and OnClickAction to the tap of its "Item" button.
//
// Children found by the GUI naming convention (engine type short name + "." + name):
// ZumButton "Item" (with an image), UiImage "Item", "Item.Locked", "Frame", "Back",
// the progress element (RectTransform named by ProgressElementName) holding the
// markers UiImage "Status.0" to "Status.5". A missing child is skipped.
//
// Lifetime: a component on a copy of the set's slot template, made by the screen
// when it builds its grid and destroyed with the grid.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "gui/GuiElement.h"

namespace ZUM::Inventory {

class UnlockableSlot : public Gui::GuiElement {
    VANTLE_COMPONENT(UnlockableSlot)
  public:
    /// The number of part markers a slot has; items with more parts show this many.
    static constexpr std::int32_t PARTS_MAX_VISIBLE = 6;

    // --- template fields ---
    std::shared_ptr<const engine::Sprite> progressFilledSprite;
    std::shared_ptr<const engine::Sprite> progressEmptySprite;
    engine::Color selectedColor{1, 0, 1, 1};
    engine::Color unlockedColor{1, 1, 1, 1};
    engine::Color lockedColor{1, 1, 1, 1};
    engine::Color highlightedColor{0, 1, 1, 1};

    const std::string& Id() const { return id; }
    void Id(std::string value) { id = std::move(value); }

    virtual bool IsUnlocked();
    virtual bool IsSelected() { return false; }
    virtual std::string ProgressElementName() const { return "ProgressDefault"; }
    virtual std::int32_t ProgressCurrent() { return 0; }
    virtual std::int32_t ProgressMax() { return 6; }
    /// Renames the slot's object "{template}.{cellId}.{itemId}" and shows `itemId`.
    virtual void SetId(std::int32_t cellId, std::string_view itemId);
    /// The roulette's current step is on this item.
    virtual void OnHighlighted();
    virtual void RepaintLocked();
    virtual void RepaintUnlocked();
    virtual void RepaintSelected();
    virtual void RepaintProgress();
    /// The card ("Item" button image) and "Back" at a quarter alpha, "Frame" opaque.
    virtual void RepaintFrame(engine::Color color);
    /// The tap: selects an unlocked item that is not selected yet.
    virtual void OnClickAction();
    virtual void SelectAction() {}
    /// What every look shares, painted first on each repaint.
    virtual void RepaintCommon() {}

    // --- GUI event handlers (bound in the template) ---
    /// "UnlockableModified": repaints when `changedId` is this slot's item.
    void OnUnlockableChanged(const std::string& changedId);
    /// "UnlockableHighlighted": highlights when `highlightedId` is this slot's item.
    void OnUnlockableHighlighted(const std::string& highlightedId);
    /// "UnlockablesRepaint": the common look, then the selected, unlocked or locked one.
    void OnRepaint();

  protected:
    /// The image of a child found by name; nullptr when missing.
    engine::UiImage* Image(std::string_view name) { return GetElemByName<engine::UiImage>(name); }
    void SetShown(engine::Component* child, bool shown);
    /// "Item" when `unlocked`, else "Item.Locked" and the progress element.
    void ShowPicture(bool unlocked);
    static engine::Color WithAlpha(engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

    std::string id;
};

}  // namespace ZUM::Inventory
