// RoundEconomy: the round's one door to the wallet and the selected splash.
//
// A hit pays its coins into the lasting wallet at once (CurrencyManager, soft
// currency) and redraws the coin counters; a burst paints its stains in the
// colour of InventoryManager's selected splash. Without those managers (a
// scene that does not run start-up, or before the policy is accepted) the
// round's coins are counted in Gm only, the round counter still gets its GUI
// event, and bursts use DEFAULT_SPLASH_COLOR.
#pragma once

#include "engine/core/Math.h"

namespace Gameplay::RoundEconomy {

/// The splash colour used while no splash can be selected (warm orange).
inline constexpr engine::Color DEFAULT_SPLASH_COLOR{1.0f, 0.52f, 0.16f, 1.0f};

/// "LocalCoinsUpdate" with the round's coins.
void UpdateCoinsGuiLocal(int coins);
/// Adds `amount` coins to the lasting wallet, then redraws the wallet's counters.
void AddCoins(int amount);
/// "GlobalCoinsUpdate" with the wallet's balance.
void UpdateCoinsGui();
/// The colour of the selected splash.
engine::Color SelectedSplashColor();

}  // namespace Gameplay::RoundEconomy
