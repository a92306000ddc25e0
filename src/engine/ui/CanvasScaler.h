// Scales a canvas's UI from a reference resolution to the screen.
// Scale factor = lerp in log space between (screen width / reference width) and
// (screen height / reference height) by matchWidthOrHeight (0 matches the
// width, 1 the height), as mobile UI toolkits do. RectTransforms below the
// scaler's object lay out in reference pixels times this factor.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
    VANTLE_COMPONENT(CanvasScaler)
  public:
    Vec2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 r) { reference_ = r; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m; }
    /// The factor for the current screen (engine.Service<Screen>()).
    float ScaleFactor() const;

  private:
    Vec2 reference_{1080, 1920};
    float match_ = 0;
};

}  // namespace engine
