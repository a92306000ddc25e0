/*
 * Drives a loading bar and its caption. The bar reference is resolved at each use, so a screen
 * without a bar skips those updates, and the caption is translated afresh at every entry and
 * leave.
 */
#include "gui/SingleProgressBarScreen.h"

#include "gui/GuiDependencies.h"

namespace Gui {

void SingleProgressBarScreen::RemapReferences(engine::ReferenceRemapper& map) {
    SingleScreen::RemapReferences(map);
    map.Remap(progressBar);
    map.Remap(progressText);
}

// Passes the value on unclamped; after Reset, 0.5 is half way.
void SingleProgressBarScreen::SetProgress(float progress) {
    if (engine::Slider* bar = progressBar.Get()) bar->SetValue(progress);
}

void SingleProgressBarScreen::Reset() {
    if (engine::Slider* bar = progressBar.Get()) {
        bar->SetValue(0);
        bar->SetRange(0, 1);
    }
}

void SingleProgressBarScreen::BeforeEnter() {
    SetTextOf(progressText.Get(), GuiDependencies::Current().Translate(loadingText));
}

void SingleProgressBarScreen::BeforeLeave() {
    SetTextOf(progressText.Get(), GuiDependencies::Current().Translate(loadedText));
}

}  // namespace Gui
