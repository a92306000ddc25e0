// TimeManager: stops and restarts game time for pauses and the end of a round.
// It caches the engine's time scale, physics step length and largest frame step
// once (at preparation) and always scales those start-up values, so 0 followed
// by 1 restores exactly what the engine had at start-up.
#pragma once

#include "core/Manager.h"

namespace ZUM::Managers {

class TimeManager : public Manager<TimeManager> {
    VANTLE_COMPONENT(TimeManager)
  public:
    float cachedTimeScale = 1.0f;
    float cachedFixedDeltaTime = 0.02f;
    float cachedMaxDeltaTime = 0.1f;
    bool timeSettingsCached = false;

    /// Time scale, physics step and largest frame step := the cached values × val.
    void UpdateTimeSettings(float val);

  protected:
    void Prepare() override;
};

}  // namespace ZUM::Managers
