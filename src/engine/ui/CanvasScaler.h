// Scales a canvas's UI from a reference resolution to the screen.
// Scale factor = lerp in log space between (screen width / reference width) and
// (screen height / reference height) by matchWidthOrHeight (0 matches the
// width, 1 the height), as mobile UI toolkits do. RectTransforms below the
// scaler's object lay out in reference pixels times this factor: the top
// rectangle of a screen-space canvas spans the screen size divided by the
// factor and is drawn scaled by it (see Canvas.h and RectTransform.h). The
// scaler that counts is the nearest enabled one between a top rectangle and its
// canvas (or the scene root when there is no canvas). The factor is read afresh
// at every layout, so a changed screen or match shows at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler final : public Component {
    VANTLE_COMPONENT(CanvasScaler)
  public:
    Vec2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 r) { reference_ = r; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m; }
    /// The factor for the current screen (engine.Service<Screen>()).
    float ScaleFactor() const;
    /// The same rule for any screen size (match clamped to [0, 1]; a side of 0 does not scale).
    static float ScaleFactorFor(float screenWidth, float screenHeight, Vec2 reference, float match);

  private:
    Vec2 reference_{1080, 1920};
    float match_ = 0;
};

}  // namespace engine
