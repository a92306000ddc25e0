// FieldDarkness: the dark of mode 3. A black veil over the backdrop and the
// stains (under the arrows and the beam) that deepens with the arrows' own
// darkening: in modes 3 and 3.5 it follows the arrows' grey level (white at 0
// points, black from 20), so by 20 points a black arrow lies on a near-black
// field at a shaft contrast of about 1.3:1 to 1.5:1 (about 2.5:1 over the stains) — hard to see,
// not hidden. Out of those modes, or out of a round, it eases back to clear. Scene art only: no
// rule of the round reads it.
#pragma once

#include "engine/core/Component.h"

namespace app::game {

class FieldDarkness : public engine::Component {
    VANTLE_COMPONENT(FieldDarkness)
  public:
    /// The veil's opacity at full darkness (0 to 1).
    float deepest = 0;
    /// Opacity per second the veil moves by towards where it should be.
    float easePerSecond = 0;

    /// The opacity the veil aims at now.
    float Target() const;
    void OnFrame() override;
};

}  // namespace app::game
