// ZumUiAnimationsWrapper: the appearance animation of a GUI element (its
// entering or leaving animation), a thin layer over a UiAnimations.
//
// The element calls Prepare() (the start pose, normally one point of time 0
// under wrapperName + "OnPrepare"), then Trigger() (the animation under
// wrapperName + "OnTrigger"), and runs OnGuiElemAppearanceAnimFinish as a
// routine on itself to learn when the animation is over. That wait goes by the
// configured length in real time only: it does not watch the animation, so the
// GUI goes on even if the animation never ran. It is the AppearanceAnimation
// that GuiElement's onEnter / onExit point at.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "gui/AppearanceAnimation.h"
#include "gui/animations/UiAnimations.h"

namespace Gui {

class ZumUiAnimationsWrapper : public AppearanceAnimation {
    VANTLE_COMPONENT(ZumUiAnimationsWrapper)
  public:
    using Action = std::function<void()>;

    engine::Ref<UiAnimations> uiAnimator;
    std::string wrapperName;

    std::string TriggerName() const { return wrapperName + "OnTrigger"; }
    std::string PrepareName() const { return wrapperName + "OnPrepare"; }

    /// Plays wrapperName + "OnTrigger".
    void Trigger() override;
    /// Plays wrapperName + "OnPrepare".
    void Prepare() override;
    /// Length of the "OnTrigger" animation in seconds (0 without an animator).
    float AnimTimeLength() const override;

    /// The element's wait, in real time since start-up: transitionAction (if any) runs at
    /// AnimTimeLength + offset, postAction (if any) at the later of AnimTimeLength and
    /// AnimTimeLength + offset. Start it on the element; it ends with the element's object.
    engine::Routine OnGuiElemAppearanceAnimFinish(Action postAction, float offset,
                                                  Action transitionAction);

    void RemapReferences(engine::ReferenceRemapper& map) override { map.Remap(uiAnimator); }
};

}  // namespace Gui
