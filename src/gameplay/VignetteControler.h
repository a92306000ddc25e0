// VignetteControler: the screen's dark vignette with three animation states,
// Cleared, Loop (a pulse whose length shortens as the value falls) and Full.
// UpdateValue(value): below startfullValue Full; below startLoopValue Loop with
// a length of lerp(animMinLength, animMaxLength, value / startLoopValue);
// otherwise Cleared. Entering a state fires its trigger on loopAnimation once.
// The scene binds it to danger (VignetteDanger).
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "gui/animations/UiAnimations.h"

namespace Gameplay {

class VignetteControler : public engine::Component {
    VANTLE_COMPONENT(VignetteControler)
  public:
    enum class AnimState { Cleared = 0, Loop = 1, Full = 2 };

    // Scene-set fields.
    engine::Ref<Gui::UiAnimations> loopAnimation;
    std::string clearTriggerName = "clear";
    std::string loopTriggerName = "loop";
    std::string fullTriggerName = "full";
    float startLoopValue = 1;
    float startfullValue = 0;
    float animMaxLength = 0.2f;  // seconds
    float animMinLength = 0.1f;  // seconds

    AnimState state = AnimState::Cleared;

    void UpdateValue(float value);
    void Clear() { SetState(AnimState::Cleared); }
    bool Cleared() const { return state == AnimState::Cleared; }

    void RemapReferences(engine::ReferenceRemapper& map) override { map.Remap(loopAnimation); }
    void OnBeforeFirstFrame() override;

  private:
    void SetState(AnimState next);
};

}  // namespace Gameplay
