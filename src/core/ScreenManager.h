// ScreenManager: a placeholder manager kept for the screen-ratio check. When
// the application gains or loses focus it restarts a routine that, at the end
// of the frame, compares the screen's width-to-height ratio (2 decimals) with
// savedScreenRatio. Nothing uses the result: the manager has no effect.
#pragma once

#include "core/Manager.h"

namespace ZUM::Managers {

class ScreenManager : public Manager<ScreenManager> {
    VANTLE_COMPONENT(ScreenManager)
  public:
    static constexpr float baseCameraSize = 25.0f;
    static constexpr float baseCameraRatio = 0.5625f;

    float savedScreenRatio = 0;

    /// Does nothing.
    void UpdateScreen() {}

    void OnApplicationFocus(bool focused) override;

  protected:
    void Prepare() override {}

  private:
    engine::Routine CheckScreenRatio();
};

}  // namespace ZUM::Managers
