// The analytics parameters the game knows, as text: the round's ("levelID",
// "pointsLocal", "coinsLocal"), the modes' ("pointsTotal", "levelsUnlocked")
// and the meta-game's ("coinsTotal", "splashUnlocked", "splashID"). Any other
// name goes to AnalyticsParams (the device id), so MainManager installs this
// one as the analytics manager's parameter-value callback. A value whose
// owner is not in the scene reads "".
#pragma once

#include <string>

namespace Gameplay::GameAnalyticsParams {

std::string GetCurrentValue(const std::string& param);

}  // namespace Gameplay::GameAnalyticsParams
