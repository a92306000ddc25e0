#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "backend/sdl/PlatformLayout.h"

namespace backend::sdl {

namespace {

// The page's probe element carries the insets as its padding (tools/web/pre.js
// adds it); without it, or before the page's style is ready, there are none.
// The body is JavaScript, which clang-format would take apart ("!==" into "!= =").
// clang-format off
EM_JS(float, SafeInsetOf, (int edge), {
    var probe = document.getElementById("vantle-safe-area");
    if (!probe) return 0;
    var style = getComputedStyle(probe);
    var value = [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft][edge];
    var inset = parseFloat(value);
    return isFinite(inset) && inset > 0 ? inset : 0;
});

EM_JS(void, SetScreenArea, (float x, float y, float width, float height, int outputWidth,
                            int outputHeight), {
    Module.vantleScreenArea = {x: x, y: y, width: width, height: height,
                               outputWidth: outputWidth, outputHeight: outputHeight};
});
// clang-format on

}  // namespace

std::optional<std::pair<int, int>> PlannedOutputSize() {
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) !=
        EMSCRIPTEN_RESULT_SUCCESS)
        return std::nullopt;
    const double ratio = emscripten_get_device_pixel_ratio();
    const int w = static_cast<int>(std::lround(cssWidth * (ratio > 0 ? ratio : 1)));
    const int h = static_cast<int>(std::lround(cssHeight * (ratio > 0 ? ratio : 1)));
    if (w <= 0 || h <= 0) return std::nullopt;  // a hidden page: the window's default shape
    return std::pair{w, h};
}

EdgeInsets PlatformSafeInsets() {
    return {SafeInsetOf(0), SafeInsetOf(1), SafeInsetOf(2), SafeInsetOf(3)};
}

void PublishScreenArea(const engine::PixelRect& area, int outputWidth, int outputHeight) {
    SetScreenArea(area.x, area.y, area.width, area.height, outputWidth, outputHeight);
}

}  // namespace backend::sdl
