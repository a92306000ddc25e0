// An RGBA image in memory as the text renderer makes it: 8 bits a channel,
// straight (not premultiplied) alpha, rows from the top, tightly packed.
// The same layout as the renderer's RGBA32 images, so handing one over is a copy.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine::text {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}
    bool Empty() const { return width <= 0 || height <= 0; }

    std::uint8_t* At(int x, int y) {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    const std::uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    /// Blends `color` with coverage `alpha` (0..1) over the pixel at (x, y); outside: nothing.
    void BlendPixel(int x, int y, Color color, float alpha);
    /// Fills every pixel with `color` (no blending).
    void Fill(Color color);
    /// Blends `src` over this bitmap with its top-left corner at (x, y), each pixel tinted by
    /// `tint`.
    void Draw(const Bitmap& src, int x, int y, Color tint = {1, 1, 1, 1});
};

}  // namespace engine::text
