// What the platform around the window adds to its layout. A desktop window has
// no covered edges and nobody to tell. In the browser the page's safe-area
// insets (CSS env(safe-area-inset-*), which a phone sets for its notch and home
// indicator once the page asks for viewport-fit=cover) are read from a probe
// element, and the screen's place in the canvas is handed to the page
// (Module.vantleScreenArea), so its tests map screen points to page points
// with the same rectangle the picture is drawn in.
#pragma once

#include <optional>
#include <utility>

#include "backend/sdl/Letterbox.h"

namespace backend::sdl {

/// The output's size in pixels before any window exists, where the platform knows it
/// (the browser's canvas: its CSS size times the device pixel ratio); nullopt on a desktop.
std::optional<std::pair<int, int>> PlannedOutputSize();
/// The covered edges of the window, in window points (CSS pixels in the browser).
EdgeInsets PlatformSafeInsets();
/// Tells the page where the screen is: `area` in output pixels of an output of
/// outputWidth x outputHeight (nothing to do on a desktop).
void PublishScreenArea(const engine::PixelRect& area, int outputWidth, int outputHeight);

}  // namespace backend::sdl
