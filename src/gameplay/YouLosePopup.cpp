/*
 * Sets up the loss popup and pays out its reward. BeforeEnter blocks clicks, picks one of two
 * panels and hands the advert button a callback that ends in DoubleCoins. The advert side plugs in
 * through two replaceable functions kept per engine, so the popup also works with neither of them
 * set.
 */
#include "gameplay/YouLosePopup.h"

#include "gameplay/Gm.h"
#include "gameplay/GuiNavigation.h"
#include "gameplay/MainManager.h"
#include "gameplay/PerEngine.h"
#include "gameplay/RoundEconomy.h"
#include "gui/GuiManager.h"
#include "meta/save/ProjectSaveManager.h"

namespace Gameplay {

namespace {
// By default ready answers false and setUp is empty, so setUp has to be tested before it is
// called.
struct RewardedHooks {
    std::function<bool()> ready = [] { return false; };
    std::function<void(Gui::ZumButton&, std::function<void()>)> setUp;
};
}  // namespace

std::function<bool()>& YouLosePopup::RewardedAdReady() {
    return PerEngine<RewardedHooks>().ready;
}

std::function<void(Gui::ZumButton&, std::function<void()>)>& YouLosePopup::SetUpRewardedButton() {
    return PerEngine<RewardedHooks>().setUp;
}

void YouLosePopup::RemapReferences(engine::ReferenceRemapper& map) {
    Gui::Popup::RemapReferences(map);
    map.Remap(multiplyButton);
    map.Remap(defaultPanel);
    map.Remap(multiplyPanel);
}

void YouLosePopup::BeforeEnter() {
    Gui::Popup::BeforeEnter();
    if (Gui::GuiManager* gui =
            Gui::GuiManager::Prepared() ? Gui::GuiManager::Instance() : nullptr) {
        // Its own release after 1 s of game time cannot come while time is stopped.
        gui->ActivateGuiClickBlocker(true);
        // The delayed release holds a reference and not the raw pointer, because the manager may
        // be gone when it runs.
        engine::Ref<Gui::GuiManager> manager(gui);
        StartDelayedCoroutine(
            [manager] {
                if (manager) manager->ActivateGuiClickBlocker(false);
            },
            CLICK_BLOCK_SECONDS, true);
    }
    // The first test asks whether a function is set at all, since calling an empty std::function
    // throws; the second call asks the function itself.
    const bool ready = RewardedAdReady() && RewardedAdReady()();
    const bool offer = OfferDoubleCoins(Gm::coins(), ready);
    if (engine::GameObject* panel = defaultPanel.Get()) panel->SetActive(!offer);
    if (engine::GameObject* panel = multiplyPanel.Get()) panel->SetActive(offer);
    Gui::ZumButton* button = multiplyButton.Get();
    if (!button) return;
    button->Object().SetActive(offer);
    if (!offer) return;
    button->SetInteractable(true);
    // The reward can arrive after the popup has been destroyed; the reference then tests false and
    // nothing is paid.
    engine::Ref<YouLosePopup> self(this);
    auto reward = [self] {
        if (self) self->DoubleCoins();
    };
    if (SetUpRewardedButton()) SetUpRewardedButton()(*button, reward);
}

// With 12 coins in the round, 12 more are added and the round's counter is set to 24. Saving comes
// last so that it follows the added coins.
void YouLosePopup::DoubleCoins() {
    const int coins = Gm::coins();
    RoundEconomy::AddCoins(coins);
    RoundEconomy::UpdateCoinsGuiLocal(coins * 2);
    RoundEconomy::UpdateCoinsGui();
    GuiNavigation::GoToMenu();
    if (auto* saves = ZUM::Managers::MainManager::SaveManager()) saves->SaveLocal();
}

}  // namespace Gameplay
