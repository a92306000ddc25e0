/*
 * Shows one item set at a time, with selectedTab as the state that the grid, panels, price, advert
 * placement and cooldown text are all derived from. Entering the screen or choosing a tab goes
 * through FlushTab, which rebuilds the slots and then tells them to paint themselves. Slots get
 * only a cell number and an item id from here and look up the rest on their own. The inventory
 * manager may be absent, in which case the parts that depend on it are left out.
 */
#include "meta/customise/CustomiseSingleScreenBase.h"

#include <fmt/format.h>

#include "content/L10n.h"
#include "content/TextApplier.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "gui/buttons/ZumButton.h"
#include "meta/customise/UnlockableSlot.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/inventory/ItemSetNames.h"
#include "services/EventManager.h"
#include "utils/TimeUtils.h"

namespace ZUM::Inventory {

using Managers::InventoryManager;

namespace {

constexpr float TIMER_STEP_SECONDS = 1.0f;

}  // namespace

void CustomiseSingleScreenBase::RemapReferences(engine::ReferenceRemapper& map) {
    Gui::SingleScreen::RemapReferences(map);
    map.Remap(gridTransform);
    map.Remap(rewardedAdComponent);
    map.Remap(watchAdReadyTransform);
    map.Remap(watchAdCooldownTransform);
    for (ItemSetPrefab& set : items) {
        map.Remap(set.slotPrefab);
        map.Remap(set.lowerPanelTransform);
    }
}

void CustomiseSingleScreenBase::AfterEnter() {
    FlushTab();
    // An entry without a leave in between would otherwise overwrite the handle and leave the
    // earlier timer running with nothing able to stop it.
    StopTimer();
    updateWatchAdTimerCoroutine = StartRoutine(UpdateWatchAdTimerCoroutine());
    AfterEnterWrapped();
}

void CustomiseSingleScreenBase::BeforeLeave() {
    StopTimer();
    // Reset before the hook runs, so BeforeLeaveWrapped already sees the splashes tab and not the
    // one the player was on.
    selectedTab = ItemSets::splashes;
    BeforeLeaveWrapped();
}

void CustomiseSingleScreenBase::StopTimer() {
    StopRoutine(updateWatchAdTimerCoroutine);
    updateWatchAdTimerCoroutine = {};
}

void CustomiseSingleScreenBase::SelectTab(ItemSets tab) {
    selectedTab = tab;
    FlushTab();
}

ItemSetPrefab* CustomiseSingleScreenBase::GetItemSetPrefab(ItemSets itemSet) {
    for (ItemSetPrefab& set : items)
        if (set.id == itemSet) return &set;
    return nullptr;
}

void CustomiseSingleScreenBase::FlushTab() {
    // The grid comes first because the repaint event is what makes the slots draw themselves: new
    // slots must exist and have their ids before it is triggered.
    RefreshGrid();
    RefreshBottomPanel();
    Managers::EventManager::TriggerGuiEvent("UnlockablesRepaint", "");
    UpdateLocalizedTexts();
}

void CustomiseSingleScreenBase::RefreshGrid() {
    engine::GameObject* grid = gridTransform.Get();
    if (!grid) {
        engine::log::Error("Customise screen {}: no grid container set", Object().Name());
        return;
    }
    // The old slots go before the checks below, so a set that cannot be shown leaves an empty grid
    // and not the previous tab's items. Children already destroyed but still listed are skipped.
    for (engine::GameObject* child : grid->Children())
        if (!child->IsDestroyed()) GetScene().Destroy(*child);

    const ItemSetPrefab* set = GetItemSetPrefab(selectedTab);
    engine::GameObject* slotTemplate = set ? set->slotPrefab.Get() : nullptr;
    InventoryManager* inventory = InventoryManager::Instance();

    // Tab highlights are painted before the template is checked, so the selected tab is marked
    // even when its grid cannot be built. The images stay active and only their alpha changes, 1
    // for the selected tab and 0 for the others.
    for (ItemSets member : ALL_ITEM_SETS) {
        const std::string name = fmt::format("Tab.{}", ItemSetName(member));
        if (Gui::ZumButton* tab = GetElemByName<Gui::ZumButton>(name))
            if (auto* image = tab->Object().GetComponent<engine::UiImage>())
                image->SetColor({1, 1, 1, member == selectedTab ? 1.0f : 0.0f});
    }

    if (!slotTemplate) {
        engine::log::Error("Customise screen {}: the item set {} has no slot template",
                           Object().Name(), ItemSetName(selectedTab));
        return;
    }
    if (!inventory) return;
    const auto models = inventory->GetItemSetModel(selectedTab);
    for (std::size_t c = 0; c < models.size(); ++c) {
        engine::GameObject& copy = GetScene().Instantiate(*slotTemplate, grid);
        UnlockableSlot* slot = nullptr;
        // A template may carry several slot components; the first enabled one is the one that gets
        // the id.
        for (UnlockableSlot* candidate : copy.GetComponents<UnlockableSlot>())
            if (candidate->Enabled()) {
                slot = candidate;
                break;
            }
        if (!slot) {
            engine::log::Error(
                "Customise screen {}: the slot template {} has no enabled "
                "UnlockableSlot",
                Object().Name(), slotTemplate->Name());
            // The copy is removed and the loop ends, since the remaining copies would come from
            // the same template and fail in the same way.
            GetScene().Destroy(copy);
            return;
        }
        // The cell number is the item's position in the set's model list, counted from 0, so the
        // fifth item gets cell 4.
        slot->SetId(static_cast<std::int32_t>(c), models[c]->id);
    }
}

void CustomiseSingleScreenBase::RefreshBottomPanel() {
    for (ItemSetPrefab& set : items)
        if (engine::GameObject* panel = set.lowerPanelTransform.Get())
            panel->SetActive(set.id == selectedTab);
    UpdateWatchAdButton(HasSelectedTabActiveCooldown());
    if (InventoryManager* inventory = InventoryManager::Instance())
        UpdateItemPrice(inventory->GetItemPrice(selectedTab));
}

bool CustomiseSingleScreenBase::HasSelectedTabActiveCooldown() {
    InventoryManager* inventory = InventoryManager::Instance();
    Saves::ItemSetSaveObject* set = inventory ? inventory->GetItemSetSave(selectedTab) : nullptr;
    // With no inventory or no save for the set this is false, so the advert button stays usable.
    return set && !set->NextAdReady();
}

void CustomiseSingleScreenBase::UnlockRandomItemClick() {
    if (InventoryManager* inventory = InventoryManager::Instance())
        inventory->UnlockRandomItemInSet(selectedTab);
}

void CustomiseSingleScreenBase::UnlockRandomPartClick() {
    if (InventoryManager* inventory = InventoryManager::Instance())
        inventory->UnlockRandomPartInSet(selectedTab);
}

void CustomiseSingleScreenBase::UpdateItemPrice(std::int32_t price) {
    // The price element may be either of two text types. A screen with neither skips the
    // formatting and the SetText call.
    if (!GetElemByName<Gui::TextApplier>("Price") && !GetElemByName<engine::UiText>("Price"))
        return;
    SetText("Price", Language::L10n::Instance().__(Language::L10n::Pack(PRICE_PATTERN, price)));
}

void CustomiseSingleScreenBase::UpdateWatchAdButton(bool cooldownActive) {
    // Button and both status objects take their state from the one flag, so the ready and cooldown
    // objects are never set active together here.
    if (Gui::ZumButton* button = GetElemByName<Gui::ZumButton>("UnlockPart"))
        button->SetInteractable(!cooldownActive);
    if (engine::GameObject* ready = watchAdReadyTransform.Get()) ready->SetActive(!cooldownActive);
    if (engine::GameObject* cooldown = watchAdCooldownTransform.Get())
        cooldown->SetActive(cooldownActive);
    if (Services::Ads::ZumRewardedAdComponent* advert = rewardedAdComponent.Get())
        advert->SetPlacement(InventoryManager::TranslateRewardedPlacement(selectedTab));
    // Written at once too, so the panel never shows a stale time for the first second.
    if (cooldownActive) UpdateCooldownText();
}

std::string CustomiseSingleScreenBase::FormatCooldown(std::int64_t remainingSeconds) {
    // 125 seconds gives 125 / 60 = 2 and 125 % 60 = 5, so "02:05"; 6000 seconds gives "100:00".
    // Callers pass positive values, as a negative one would put a sign in both halves.
    return fmt::format("{0:02}:{1:02}", remainingSeconds / 60, remainingSeconds % 60);
}

void CustomiseSingleScreenBase::UpdateCooldownText() {
    InventoryManager* inventory = InventoryManager::Instance();
    Saves::ItemSetSaveObject* set = inventory ? inventory->GetItemSetSave(selectedTab) : nullptr;
    if (!set) return;
    const std::int64_t remaining =
        set->NextAdReadyTimestamp() - Utils::TimeUtils::GetCurrentTimestamp();
    // At zero or below the text is left as it was, so a finished cooldown never shows as a
    // negative time.
    if (remaining >= 1) SetText("Cooldown", FormatCooldown(remaining));
}

engine::Routine CustomiseSingleScreenBase::UpdateWatchAdTimerCoroutine() {
    // The loop has no exit of its own; StopTimer ends it. Each pass reads selectedTab afresh, so
    // changing tab needs no restart, and the text is written before the first wait.
    for (;;) {
        UpdateCooldownText();
        co_await engine::WaitSeconds{TIMER_STEP_SECONDS};
    }
}

}  // namespace ZUM::Inventory
