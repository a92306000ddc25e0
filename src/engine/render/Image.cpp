#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

Image::Image(int width, int height, PixelFormat format)
    : width_(std::max(0, width)), height_(std::max(0, height)), format_(format) {
    bytes_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                      static_cast<std::size_t>(BytesPerPixel()),
                  0);
}

Image::Rgba Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const std::size_t i =
        static_cast<std::size_t>(y) * Pitch() + static_cast<std::size_t>(x) * BytesPerPixel();
    Rgba p{bytes_[i], bytes_[i + 1], bytes_[i + 2], 255};
    if (format_ == PixelFormat::RGBA32) p.a = bytes_[i + 3];
    return p;
}

void Image::SetPixel(int x, int y, Rgba value) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i =
        static_cast<std::size_t>(y) * Pitch() + static_cast<std::size_t>(x) * BytesPerPixel();
    bytes_[i] = value.r;
    bytes_[i + 1] = value.g;
    bytes_[i + 2] = value.b;
    if (format_ == PixelFormat::RGBA32) bytes_[i + 3] = value.a;
}

void Image::Fill(Rgba value) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, value);
}

Image Image::Converted(PixelFormat format) const {
    Image out(width_, height_, format);
    out.filter_ = filter_;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.SetPixel(x, y, GetPixel(x, y));
    return out;
}

Image Image::Checkerboard(int width, int height, int cell, Rgba a, Rgba b) {
    Image img(width, height);
    cell = std::max(1, cell);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            img.SetPixel(x, y, ((x / cell + y / cell) % 2 == 0) ? a : b);
    img.SetFilter(TextureFilter::Nearest);  // keep the squares sharp at any size
    return img;
}

Image Image::SoftDot(int diameter) {
    Image img(diameter, diameter);
    const float r = static_cast<float>(diameter) * 0.5f;
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - r) / r;
            const float dy = (static_cast<float>(y) + 0.5f - r) / r;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Solid core with a smooth rim: reads as a round drop at small sizes.
            const float a = std::clamp((1.0f - d) / 0.35f, 0.0f, 1.0f);
            const float eased = a * a * (3.0f - 2.0f * a);
            img.SetPixel(x, y,
                         {255, 255, 255, static_cast<std::uint8_t>(std::lround(eased * 255.0f))});
        }
    return img;
}

}  // namespace engine
