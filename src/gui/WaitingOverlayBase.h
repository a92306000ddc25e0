// WaitingOverlayBase: the full-screen "please wait" overlay with a spinning
// circle. The GUI manager opens and closes it by force (OpenWaitingOverlay /
// CloseWaitingOverlay); it is never a current screen, popup or dialog and the
// back action never closes it. While it shows, its blur flag decides whether
// the blur overlay darkens everything below it (popups and dialogs included).
//
// The spinner turns by `angle` degrees clockwise each frame while the overlay is
// visible, `angle` growing by rotateSpeed per frame from 5 to 10 and starting
// again: the speed follows the frame rate, not time.
#pragma once

#include "engine/ui/UiImage.h"
#include "gui/GuiElement.h"

namespace Gui {

class WaitingOverlayBase : public GuiElement {
    VANTLE_COMPONENT(WaitingOverlayBase)
  public:
    WaitingOverlayBase() = default;
    WaitingOverlayBase(const WaitingOverlayBase& other) = default;
    void RemapReferences(engine::ReferenceRemapper& map) override;

    /// The blur flag OpenWaitingOverlay() uses.
    bool defaultBlurEnabled = true;
    /// Seconds; not read by the system.
    static constexpr float EXTRA_WAITING_TIME = 0.5f;
    engine::Ref<engine::UiImage> waitingCircle;
    float rotateSpeed = 0.05f;
    float angle = 5;
    bool blurBackground = true;
    bool BlurBackgroundEnabled() const { return blurBackground; }

    /// Never: the back action does not close the overlay.
    bool IsBackable() const override { return false; }
    /// Translates its texts and resets the spinner's rotation.
    void BeforeEnter() override;
    /// The base behaviour, then the blur overlay for its blur flag.
    void MakeVisible(bool active) override;
    void OnFrame() override;
};

}  // namespace Gui
