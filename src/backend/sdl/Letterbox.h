// Where the game's screen lies inside the window's output. The screen takes
// the output's own shape whenever that shape is a portrait between the
// narrowest and the widest aspect the game is laid out for (9:21 tall phones
// to 3:4 tablets), so those shapes are filled edge to edge. Beyond that range
// (and in landscape) the screen is the largest rectangle of the nearest
// aspect in the range, centred; the rest are black bars that are not part of
// the screen. The same rectangle places the picture and maps every pointer.
#pragma once

#include <algorithm>

#include "engine/platform/Screen.h"

namespace backend::sdl {

/// A width:height ratio in whole numbers; 0 on either side means "any".
struct Aspect {
    int width = 0;
    int height = 0;
};

/// The shapes the screen may take; outside them there are bars.
struct AspectRange {
    Aspect narrowest{9, 21};
    Aspect widest{3, 4};
};

/// Insets of the output that the device covers (notch, home indicator, rounded
/// corners), in output pixels from each edge.
struct EdgeInsets {
    float top = 0, right = 0, bottom = 0, left = 0;
    bool operator==(const EdgeInsets&) const = default;
};

/// The screen area in output pixels (origin top left, as SDL counts), whole pixels:
/// the largest centred rectangle of `aspect`. An aspect of 0 (either side) fills the output.
inline engine::PixelRect FitAspect(int outputWidth, int outputHeight, int aspectWidth,
                                   int aspectHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) return {0, 0, 0, 0};
    if (aspectWidth <= 0 || aspectHeight <= 0)
        return {0, 0, static_cast<float>(outputWidth), static_cast<float>(outputHeight)};
    long long w = outputWidth, h = outputHeight;
    // Integer arithmetic: the same output gives the same screen size on every machine.
    if (static_cast<long long>(outputWidth) * aspectHeight >
        static_cast<long long>(outputHeight) * aspectWidth)
        w = (static_cast<long long>(outputHeight) * aspectWidth + aspectHeight / 2) / aspectHeight;
    else
        h = (static_cast<long long>(outputWidth) * aspectHeight + aspectWidth / 2) / aspectWidth;
    if (w < 1) w = 1;
    if (h < 1) h = 1;
    // Whole-pixel offsets: the odd pixel of the bars goes to the right and the bottom.
    const long long left = (outputWidth - w) / 2;
    const long long top = (outputHeight - h) / 2;
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(w),
            static_cast<float>(h)};
}

/// The screen area in output pixels for an output of any shape (see the header).
inline engine::PixelRect FitAspectRange(int outputWidth, int outputHeight,
                                        const AspectRange& range) {
    if (outputWidth <= 0 || outputHeight <= 0) return {0, 0, 0, 0};
    const long long w = outputWidth, h = outputHeight;
    const Aspect& n = range.narrowest;
    const Aspect& x = range.widest;
    if (n.width > 0 && n.height > 0 && w * n.height < h * n.width)
        return FitAspect(outputWidth, outputHeight, n.width, n.height);
    if (x.width > 0 && x.height > 0 && w * x.height > h * x.width)
        return FitAspect(outputWidth, outputHeight, x.width, x.height);
    return {0, 0, static_cast<float>(outputWidth), static_cast<float>(outputHeight)};
}

/// The safe area in screen pixels (origin bottom left, y up): the part of `area` (output
/// pixels, origin top left) that the insets leave free. Never empty while the area is not:
/// insets that would cover it all are ignored.
inline engine::PixelRect SafeAreaOnScreen(const engine::PixelRect& area, int outputWidth,
                                          int outputHeight, const EdgeInsets& insets) {
    const auto clampInset = [](float v) { return v > 0 ? v : 0.0f; };
    const float left = std::max(area.x, clampInset(insets.left));
    const float top = std::max(area.y, clampInset(insets.top));
    const float right =
        std::min(area.x + area.width, static_cast<float>(outputWidth) - clampInset(insets.right));
    const float bottom = std::min(area.y + area.height,
                                  static_cast<float>(outputHeight) - clampInset(insets.bottom));
    if (!(right > left) || !(bottom > top)) return {0, 0, area.width, area.height};
    return {left - area.x, area.y + area.height - bottom, right - left, bottom - top};
}

}  // namespace backend::sdl
