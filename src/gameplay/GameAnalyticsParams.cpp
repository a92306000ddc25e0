/*
 * Answers a parameter name with its current value as text, testing the names in turn and asking
 * whichever class owns the value. Round and mode values come from static accessors, while wallet
 * and inventory values need a manager, so Prepared() is checked before Instance() is used.
 */
#include "gameplay/GameAnalyticsParams.h"

#include "gameplay/Gm.h"
#include "gameplay/Highscores.h"
#include "gameplay/TrybControl.h"
#include "meta/currency/CurrencyManager.h"
#include "meta/inventory/InventoryManager.h"
#include "services/analytics/AnalyticsParams.h"

namespace Gameplay::GameAnalyticsParams {

std::string GetCurrentValue(const std::string& param) {
    using ZUM::Managers::CurrencyManager;
    using ZUM::Managers::InventoryManager;
    using ZUM::Services::Analytics::AnalyticsParams;
    if (param == "levelID") return AnalyticsParams::LevelIdText(Gm::tryb());
    if (param == "pointsLocal") return std::to_string(Gm::Score());
    if (param == "coinsLocal") return std::to_string(Gm::coins());
    if (param == "pointsTotal") return std::to_string(Highscores::GetScoreTotal());
    if (param == "levelsUnlocked") return std::to_string(TrybControl::UnlockedLevelsCount());
    // Without a wallet the answer is empty text, not "0", so it can be told apart from a wallet
    // that holds nothing.
    if (param == "coinsTotal")
        return CurrencyManager::Prepared()
                   ? std::to_string(
                         CurrencyManager::Instance()->CurrencyGet(ZUM::Currency::SoftCurrency))
                   : "";
    // Reports how many splashes are unlocked, not which ones.
    if (param == "splashUnlocked")
        return InventoryManager::Prepared()
                   ? std::to_string(InventoryManager::Instance()
                                        ->GetItemsUnlocked(ZUM::Inventory::ItemSets::splashes)
                                        .size())
                   : "";
    if (param == "splashID") {
        if (!InventoryManager::Prepared()) return "";
        const auto splash = InventoryManager::Instance()->SelectedSplash();
        // A selection without data also gives empty text, so "" here means either no inventory or
        // no selected splash.
        return splash.data ? splash.data->id : "";
    }
    return AnalyticsParams::GetCurrentValue(param);
}

}  // namespace Gameplay::GameAnalyticsParams
