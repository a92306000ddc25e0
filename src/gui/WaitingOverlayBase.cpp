/*
 * Spins a circle while the overlay is visible and keeps the blur overlay in step with its
 * visibility.
 */
#include "gui/WaitingOverlayBase.h"

#include <cmath>

#include "gui/GuiManager.h"

namespace Gui {

void WaitingOverlayBase::RemapReferences(engine::ReferenceRemapper& map) {
    GuiElement::RemapReferences(map);
    map.Remap(waitingCircle);
}

void WaitingOverlayBase::BeforeEnter() {
    UpdateLocalizedTexts();
    if (engine::UiImage* circle = waitingCircle.Get()) circle->Object().SetLocalRotation(0);
}

void WaitingOverlayBase::MakeVisible(bool active) {
    GuiElement::MakeVisible(active);
    // Hiding passes false whatever the flag says, so the blur request is withdrawn even if the
    // flag changed meanwhile.
    if (GuiManager* manager = GuiManager::Instance())
        manager->ActivateBluringOverlay(blurBackground && active, static_cast<GuiElement*>(this));
}

void WaitingOverlayBase::OnFrame() {
    if (!IsVisible()) return;
    if (engine::UiImage* circle = waitingCircle.Get()) {
        engine::GameObject& spinner = circle->Object();
        // Clockwise on screen: y points up, so a negative turn about z.
        spinner.SetLocalRotation(std::fmod(spinner.LocalRotation() - angle, 360.0f));
    }
    angle += rotateSpeed;
    // With the default step of 0.05 the turn grows from 5 to 10 degrees in about 100 visible
    // frames, then drops back.
    if (angle > 10) angle = 5;
}

}  // namespace Gui
