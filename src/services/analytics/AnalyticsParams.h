// AnalyticsParams: the game's current value of each analytics parameter, as
// text (integers in decimal). MainManager installs GetCurrentValue as the
// analytics manager's parameter-value callback.
//
// "deviceID" is the platform's device identifier (AppInfo). The others come
// from the round, the modes and high scores, the wallet and the inventory:
// "pointsTotal", "coinsTotal", "splashUnlocked", "levelsUnlocked", "levelID"
// (LevelIdText of the current mode), "splashID", "pointsLocal", "coinsLocal";
// each reads "" while its owner is not in the scene, like any name the game
// does not know.
#pragma once

#include <string>

namespace ZUM::Services::Analytics {

class AnalyticsParams {
  public:
    static std::string GetCurrentValue(const std::string& param);
    /// A play mode in its shortest text: 3.5 gives "3.5", 2 gives "2".
    static std::string LevelIdText(float tryb);
};

}  // namespace ZUM::Services::Analytics
