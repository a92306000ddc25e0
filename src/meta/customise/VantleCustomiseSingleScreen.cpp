/*
 * Adds a buy button and a hint line to the customise screen, both worked out from the selected
 * tab's locked items, its price and the player's coins. The entry hook runs after the base has
 * refreshed the tab and started its timer.
 */
#include "meta/customise/VantleCustomiseSingleScreen.h"

#include "content/L10n.h"
#include "meta/currency/CurrencyManager.h"
#include "meta/inventory/InventoryManager.h"
#include "services/SoundManager.h"

namespace ZUM::Inventory {

using Managers::CurrencyManager;
using Managers::InventoryManager;

void VantleCustomiseSingleScreen::RemapReferences(engine::ReferenceRemapper& map) {
    CustomiseSingleScreenBase::RemapReferences(map);
    map.Remap(buyButton);
    map.Remap(buyHint);
}

void VantleCustomiseSingleScreen::PlayRandomizationSound() {
    if (auto* sound = Managers::SoundManager::IfPresent())
        sound->PlayClip(Sounds::AudioClipNames::guiRandomizationSound);
}

void VantleCustomiseSingleScreen::AfterEnterWrapped() {
    // The balance label listens while the screen is shown: give it the current value now.
    if (CurrencyManager* coins = CurrencyManager::Instance()) coins->UpdateCoinsGui();
    RefreshBuyButton();
}

void VantleCustomiseSingleScreen::RefreshBuyButton() {
    InventoryManager* inventory = InventoryManager::Instance();
    CurrencyManager* coins = CurrencyManager::Instance();
    const bool anyLocked = inventory && !inventory->GetItemsLocked(SelectedTab()).empty();
    // A missing manager counts as not affordable, which keeps the button disabled.
    const bool affordable =
        inventory && coins &&
        coins->CanAfford(Currency::SoftCurrency, inventory->GetItemPrice(SelectedTab()));
    if (Gui::ZumButton* button = buyButton.Get()) button->SetInteractable(anyLocked && affordable);
    if (engine::UiText* hint = buyHint.Get()) {
        std::string_view key;
        // Having nothing left to unlock takes precedence over a lack of coins, so a completed set
        // never asks for more. If neither holds, the key stays empty and any earlier hint is
        // cleared.
        if (!anyLocked)
            key = ALL_UNLOCKED_KEY;
        else if (!affordable)
            key = NOT_ENOUGH_COINS_KEY;
        hint->SetText(key.empty() ? std::string() : Language::L10n::Instance().__(key));
    }
}

}  // namespace ZUM::Inventory
