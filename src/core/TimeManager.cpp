/*
 * Scales the engine's time settings from cached values, so repeated calls do not compound: 0.5
 * twice still gives half.
 */
#include "core/TimeManager.h"

namespace ZUM::Managers {

void TimeManager::Prepare() {
    // Caching again after a scaling would take the scaled values as the base.
    if (timeSettingsCached) return;
    const engine::TimeSettings& s = GetEngine().Settings();
    cachedTimeScale = s.timeScale;
    cachedFixedDeltaTime = s.fixedDeltaTime;
    cachedMaxDeltaTime = s.maximumDeltaTime;
    timeSettingsCached = true;
}

void TimeManager::UpdateTimeSettings(float val) {
    engine::TimeSettings& s = GetEngine().Settings();
    s.timeScale = cachedTimeScale * val;
    s.fixedDeltaTime = cachedFixedDeltaTime * val;
    s.maximumDeltaTime = cachedMaxDeltaTime * val;
}

}  // namespace ZUM::Managers
