// VantleCustomiseSingleScreen: this game's customise screen. On top of the
// framework's screen it plays the roulette's tick (PlayRandomizationSound, bound
// in the scene to each highlight step), shows the coin balance as soon as it
// opens, and keeps the coin button honest: not interactable, with a hint line
// saying why, while the player cannot afford a splash or none is left to win
// (RefreshBuyButton, bound in the scene to the balance and item updates).
//
// Scene-set fields: the coin button and the hint text (either may be absent).
#pragma once

#include "engine/ui/UiText.h"
#include "gui/buttons/ZumButton.h"
#include "meta/customise/CustomiseSingleScreenBase.h"

namespace ZUM::Inventory {

class VantleCustomiseSingleScreen : public CustomiseSingleScreenBase {
    VANTLE_COMPONENT(VantleCustomiseSingleScreen)
  public:
    static constexpr std::string_view NOT_ENOUGH_COINS_KEY = "{NotEnoughCoins}";
    static constexpr std::string_view ALL_UNLOCKED_KEY = "{AllUnlocked}";

    engine::Ref<Gui::ZumButton> buyButton;
    engine::Ref<engine::UiText> buyHint;

    void RemapReferences(engine::ReferenceRemapper& map) override;

    void PlayRandomizationSound();
    /// The coin button is interactable exactly when a locked item is left and the balance
    /// covers the price; the hint says which of the two is missing.
    void RefreshBuyButton();

  protected:
    void AfterEnterWrapped() override;
};

}  // namespace ZUM::Inventory
