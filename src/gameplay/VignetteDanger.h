// VignetteDanger: the scene's binding of the vignette to danger. Each frame of
// a round it feeds VignetteControler::UpdateValue with the time, in seconds,
// until the nearest live arrow's tip enters the beam's reach (the circle the
// beam sweeps: its half length around its centre), at the arrow's current
// velocity; arrows moving away count as no danger. Outside a round, or with
// no arrow closing in, the vignette clears.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace Gameplay {

class VignetteControler;

class VignetteDanger : public engine::Component {
    VANTLE_COMPONENT(VignetteDanger)
  public:
    engine::Ref<VignetteControler> vignette;
    engine::Ref<engine::GameObject> beam;
    float beamReach = 1.7f;  // world units from the beam's centre

    /// Seconds until a point at `tip` moving at `velocity` comes within `reach` of `centre`;
    /// a negative number when it never does (moving away or passing wide).
    static float TimeToReach(engine::Vec2 tip, engine::Vec2 velocity, engine::Vec2 centre,
                             float reach);
    /// The smallest TimeToReach over the live pooled arrows; negative when none closes in.
    float NearestDanger() const;

    void RemapReferences(engine::ReferenceRemapper& map) override;
    void OnFrame() override;
};

}  // namespace Gameplay
