#include "gameplay/RoundEconomy.h"

#include <fmt/format.h>

#include "services/EventManager.h"

namespace Gameplay::RoundEconomy {

namespace {
std::string CoinsText(int coins) {
    return fmt::format("<sprite=\"gc_gui\" index=0>{0}", coins);
}
}  // namespace

void UpdateCoinsGuiLocal(int coins) {
    ZUM::Managers::EventManager::TriggerGuiEvent("LocalCoinsUpdate", CoinsText(coins));
}

void AddCoins(int amount) {
    (void)amount;  // no lasting wallet yet: Gm.coins holds the round's coins
    UpdateCoinsGui();
}

void UpdateCoinsGui() {
    // Without a wallet there is no balance to show; the counters keep their text.
}

engine::Color SelectedSplashColor() {
    return DEFAULT_SPLASH_COLOR;
}

}  // namespace Gameplay::RoundEconomy
