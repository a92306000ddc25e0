// ZumGuiAnimator: the bounce-on-click and grow-on-appear effect of buttons,
// played through a UiAnimations ("Bounce" and "Init").
//
// With useInitbounce the object is scaled to 0 by Prepare() and on
// deactivation, and grows in ("Init") each time it is activated. With
// useBounce a click's action waits until "Bounce" has ended; when no bounce
// runs (no such animation, or one that applies at once) it runs at once.
#pragma once

#include "engine/core/GameObject.h"
#include "gui/animations/IGuiAnimator.h"
#include "gui/animations/UiAnimations.h"

namespace Gui {

class ZumGuiAnimator : public engine::Component, public IGuiAnimator {
    VANTLE_COMPONENT(ZumGuiAnimator)
  public:
    static constexpr const char* BOUNCE_TRIGGER = "Bounce";
    static constexpr const char* INIT_TRIGGER = "Init";

    engine::Ref<UiAnimations> uiAnimator;
    bool useBounce = false;
    bool useInitbounce = false;

    void BounceClick(std::function<void()> action) override;
    void Prepare() override;

    void OnActivated() override;
    void OnDeactivated() override;
    void RemapReferences(engine::ReferenceRemapper& map) override { map.Remap(uiAnimator); }
};

}  // namespace Gui
