/*
 * Turns an item's progress and selection into one of the slot's looks. Derived slots supply the
 * progress, selection and select action, while OnRepaint picks the look and the shared helpers
 * colour and show the children. Nothing is remembered between repaints, so each look has to set
 * whatever an earlier one may have changed.
 */
#include "meta/customise/UnlockableSlot.h"

#include <fmt/format.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "gui/buttons/ZumButton.h"

namespace ZUM::Inventory {

namespace {

constexpr std::string_view CLONE_SUFFIX = "(Clone)";

// Keeps the copy's suffix out of the slot's name: "Slot(Clone)" becomes "Slot", which SetId can
// turn into "Slot.2.abc". Names without the suffix pass through unchanged.
std::string WithoutCloneSuffix(std::string name) {
    if (name.size() >= CLONE_SUFFIX.size() &&
        name.compare(name.size() - CLONE_SUFFIX.size(), CLONE_SUFFIX.size(), CLONE_SUFFIX) == 0)
        name.erase(name.size() - CLONE_SUFFIX.size());
    return name;
}

}  // namespace

bool UnlockableSlot::IsUnlocked() {
    return ProgressCurrent() >= ProgressMax();
}

void UnlockableSlot::SetId(std::int32_t cellId, std::string_view itemId) {
    Object().SetName(
        fmt::format("{0}.{1}.{2}", WithoutCloneSuffix(Object().Name()), cellId, itemId));
    id = std::string(itemId);
}

void UnlockableSlot::OnUnlockableChanged(const std::string& changedId) {
    // The event carries the id of one item, so slots showing other items ignore it.
    if (changedId == id) OnRepaint();
}

void UnlockableSlot::OnUnlockableHighlighted(const std::string& highlightedId) {
    if (highlightedId == id) OnHighlighted();
}

void UnlockableSlot::OnRepaint() {
    RepaintCommon();
    // Selection is tested first, so a selected item gets the selected look whatever its progress.
    if (IsSelected())
        RepaintSelected();
    else if (IsUnlocked())
        RepaintUnlocked();
    else
        RepaintLocked();
}

void UnlockableSlot::OnClickAction() {
    if (IsUnlocked() && !IsSelected()) SelectAction();
}

void UnlockableSlot::SetShown(engine::Component* child, bool shown) {
    if (child) child->Object().SetActive(shown);
}

void UnlockableSlot::OnHighlighted() {
    RepaintFrame(highlightedColor);
}

void UnlockableSlot::RepaintFrame(engine::Color color) {
    if (Gui::ZumButton* button = GetElemByName<Gui::ZumButton>("Item"))
        if (auto* image = button->Object().GetComponent<engine::UiImage>())
            image->SetColor(WithAlpha(color, 0.25f));
    if (engine::UiImage* frame = Image("Frame")) frame->SetColor(WithAlpha(color, 1));
    if (engine::UiImage* back = Image("Back")) back->SetColor(WithAlpha(color, 0.25f));
}

void UnlockableSlot::ShowPicture(bool unlocked) {
    SetShown(Image("Item"), unlocked);
    SetShown(Image("Item.Locked"), !unlocked);
    SetShown(GetElemByName<engine::RectTransform>(ProgressElementName()), !unlocked);
}

void UnlockableSlot::RepaintLocked() {
    RepaintFrame(lockedColor);
    ShowPicture(false);
    // RepaintFrame has just given "Back" a quarter alpha. Clearing it afterwards leaves the
    // backing visible only in the selected and highlighted looks, so this must stay after that
    // call.
    if (engine::UiImage* back = Image("Back")) back->SetColor(WithAlpha(lockedColor, 0));
    RepaintProgress();
}

void UnlockableSlot::RepaintUnlocked() {
    RepaintFrame(unlockedColor);
    ShowPicture(true);
    if (engine::UiImage* back = Image("Back")) back->SetColor(WithAlpha(unlockedColor, 0));
}

void UnlockableSlot::RepaintSelected() {
    RepaintFrame(selectedColor);
    ShowPicture(true);
}

void UnlockableSlot::RepaintProgress() {
    const std::int32_t max = ProgressMax();
    const std::int32_t current = ProgressCurrent();
    // With 4 parts and 2 collected, markers 0 and 1 are filled, 2 and 3 are empty, and 4 and 5 are
    // hidden. All six are visited so that markers left over from another state are corrected too.
    for (std::int32_t i = 0; i < PARTS_MAX_VISIBLE; ++i) {
        engine::UiImage* marker = Image(fmt::format("Status.{0}", i));
        if (!marker) continue;
        marker->Object().SetActive(i < max);
        marker->SetSprite(i < current ? progressFilledSprite : progressEmptySprite);
    }
}

}  // namespace ZUM::Inventory
