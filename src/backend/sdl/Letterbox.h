// Where the game's screen lies inside the window's output: the largest
// rectangle of the chosen aspect that fits, centred; the rest are black bars
// that are not part of the screen.
#pragma once

#include "engine/platform/Screen.h"

namespace backend::sdl {

/// The screen area in output pixels (origin top left, as SDL counts), whole pixels.
/// An aspect of 0 (either side) fills the whole output.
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

}  // namespace backend::sdl
