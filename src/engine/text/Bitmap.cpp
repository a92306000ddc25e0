/*
 * Composites straight-alpha RGBA pixels in software. Draw clips the source to this bitmap and
 * passes its visible pixels one by one to BlendPixel, which does the arithmetic in floats and
 * rounds back to bytes through ToByte.
 */
#include "engine/text/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace engine::text {

namespace {
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

void Bitmap::BlendPixel(int x, int y, Color color, float alpha) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const float sa = std::clamp(color.a * alpha, 0.0f, 1.0f);
    // From here on oa is at least sa, so the division by oa never meets zero.
    if (sa <= 0) return;
    std::uint8_t* d = At(x, y);
    const float da = d[3] / 255.0f;
    const float oa = sa + da * (1 - sa);
    // Colours are weighted by alpha, summed, then divided by the new alpha. White at 0.5 over
    // opaque black: oa = 1, channel = 0.5, stored as 128.
    auto channel = [&](float s, std::uint8_t dst) {
        return ToByte((std::clamp(s, 0.0f, 1.0f) * sa + dst / 255.0f * da * (1 - sa)) / oa);
    };
    d[0] = channel(color.r, d[0]);
    d[1] = channel(color.g, d[1]);
    d[2] = channel(color.b, d[2]);
    d[3] = ToByte(oa);
}

void Bitmap::Fill(Color color) {
    const std::uint8_t c[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (std::size_t i = 0; i < pixels.size(); i += 4) std::copy(c, c + 4, pixels.begin() + i);
}

void Bitmap::Draw(const Bitmap& src, int x, int y, Color tint) {
    // With x = -3 the loop starts at source column 3, which lands on column 0 here.
    const int x0 = std::max(0, -x), y0 = std::max(0, -y);
    const int x1 = std::min(src.width, width - x), y1 = std::min(src.height, height - y);
    for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
            const std::uint8_t* s = src.At(sx, sy);
            if (s[3] == 0) continue;
            BlendPixel(
                x + sx, y + sy,
                {s[0] / 255.0f * tint.r, s[1] / 255.0f * tint.g, s[2] / 255.0f * tint.b, tint.a},
                s[3] / 255.0f);
        }
}

}  // namespace engine::text
