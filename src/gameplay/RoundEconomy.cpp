/*
 * Passes coin changes to CurrencyManager and reads the splash colour from InventoryManager. Each
 * call checks afresh whether its manager is prepared, so it picks up one that appears later.
 */
#include "gameplay/RoundEconomy.h"
#include "gameplay/SceneNames.h"

#include "meta/currency/CurrencyManager.h"
#include "meta/inventory/InventoryManager.h"
#include "services/EventManager.h"

namespace Gameplay::RoundEconomy {

namespace {
ZUM::Managers::CurrencyManager* Wallet() {
    using ZUM::Managers::CurrencyManager;
    return CurrencyManager::Prepared() ? CurrencyManager::Instance() : nullptr;
}
}  // namespace

void UpdateCoinsGuiLocal(int coins) {
    if (auto* wallet = Wallet()) {
        wallet->UpdateCoinsGuiLocal(coins);
        return;
    }
    // Without a wallet the event is sent directly, with the text still formatted by
    // CurrencyManager's static CoinsText.
    ZUM::Managers::EventManager::TriggerGuiEvent(SceneNames::LOCAL_COINS_UPDATE,
                                                 ZUM::Managers::CurrencyManager::CoinsText(coins));
}

void AddCoins(int amount) {
    auto* wallet = Wallet();
    if (!wallet) return;  // no lasting wallet: Gm.coins holds the round's coins
    wallet->CurrencyAdd(ZUM::Currency::SoftCurrency, amount);
    wallet->UpdateCoinsGui();
}

void UpdateCoinsGui() {
    if (auto* wallet = Wallet()) wallet->UpdateCoinsGui();
}

engine::Color SelectedSplashColor() {
    using ZUM::Managers::InventoryManager;
    if (!InventoryManager::Prepared()) return DEFAULT_SPLASH_COLOR;
    const InventoryManager::SplashEntry splash = InventoryManager::Instance()->SelectedSplash();
    // The selected entry may carry no data, which also gives the default colour.
    return splash.data ? splash.data->color : DEFAULT_SPLASH_COLOR;
}

}  // namespace Gameplay::RoundEconomy
