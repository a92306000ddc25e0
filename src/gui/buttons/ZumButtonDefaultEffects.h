// ZumButtonDefaultEffects: the standard look of a ZumButton. Pressing (or
// selecting) moves its content by onPointerDelta, scales it by scaleFactor and
// optionally lowers the button's alpha; locking shows an extra overlay; a click
// runs its callbacks through the object's IGuiAnimator bounce when there is one.
//
// The pressed alpha: a value of 0 to below 1 is used while pressed (1 again when
// normal); 1 or more leaves the alpha alone; below 0 means "take the shared
// defaultPressedStateAlpha", read at the first press and kept from then on.
// The start-up code sets the shared default (0.6) before any button is pressed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "gui/buttons/ZumButtonEffects.h"

namespace Gui {

class ZumButton;

class ZumButtonDefaultEffects : public engine::Component, public IZumBtnEffects {
    VANTLE_COMPONENT(ZumButtonDefaultEffects)
  public:
    /// The shared pressed alpha of buttons whose own value is below 0.
    static inline float defaultPressedStateAlpha = 1.0f;

    // --- remembered when created ---
    engine::Vec3 initialLocalPos{};
    engine::Vec3 initialLocalScale{1, 1, 1};

    // --- editor-set fields ---
    /// The object (a rectangle) that is moved and scaled.
    engine::Ref<engine::GameObject> content;
    /// Subtracted from the content's position while pressed.
    engine::Vec3 onPointerDelta{};
    /// The content's scale factor while pressed.
    float scaleFactor = 1;
    /// Shown only while locked.
    engine::Ref<engine::GameObject> lockedStateAdditionalContent;
    float pressedStateAlpha = -1;

    // --- found when created ---
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<ZumButton> zumButton;

    void ApplyNormalState() override;
    void ApplyPressedState() override;
    void ApplySelectedState() override { ApplyPressedState(); }
    void ApplyLockedState() override;
    void OnPointerClick(engine::CallbackList<>& ev) override;

    void OnCreated() override;
    void RemapReferences(engine::ReferenceRemapper& map) override;

  private:
    engine::CanvasGroup* Group();
    void ShowLockedContent(bool show);
};

}  // namespace Gui
