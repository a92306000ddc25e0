// An image in memory: 8-bit channels, rows from the top, tightly packed.
//
// RGBA32 (4 bytes a pixel, straight alpha) is what textures and sprites use;
// RGB24 (3 bytes a pixel) is what read-backs and PNG screenshots use. Images
// are plain values owned by whoever made them (sprites share them through
// shared_ptr). Renderers upload an image the first time they draw it and again
// after MarkChanged(); they drop the upload when the image is destroyed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GpuIdentity.h"

namespace engine {

enum class PixelFormat { RGBA32, RGB24 };

/// How a texture is sampled when drawn larger or smaller than its pixels.
enum class TextureFilter { Linear, Nearest };

class Image {
  public:
    Image() = default;
    Image(int width, int height, PixelFormat format = PixelFormat::RGBA32);

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelFormat Format() const { return format_; }
    int BytesPerPixel() const { return format_ == PixelFormat::RGBA32 ? 4 : 3; }
    int Pitch() const { return width_ * BytesPerPixel(); }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    std::vector<std::uint8_t>& Bytes() { return bytes_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

    struct Rgba {
        std::uint8_t r = 0, g = 0, b = 0, a = 255;
        bool operator==(const Rgba&) const = default;
    };
    /// x from the left, y from the TOP (row order of the data). Out of range reads give zero.
    Rgba GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba value);
    void Fill(Rgba value);

    /// A copy in RGB24 (alpha dropped) or RGBA32 (alpha 255).
    Image Converted(PixelFormat format) const;

    TextureFilter Filter() const { return filter_; }
    void SetFilter(TextureFilter filter) { filter_ = filter; }

    /// Tells the renderers that the pixels changed and must be uploaded again.
    void MarkChanged() { revision_++; }
    std::uint64_t Revision() const { return revision_; }
    const GpuIdentity& Identity() const { return identity_; }

    /// The "missing texture" look: a magenta and black checkerboard.
    static Image Checkerboard(int width, int height, int cell, Rgba a = {255, 0, 255, 255},
                              Rgba b = {0, 0, 0, 255});
    /// A round soft-edged white dot (the default particle).
    static Image SoftDot(int diameter);

  private:
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA32;
    TextureFilter filter_ = TextureFilter::Linear;
    std::vector<std::uint8_t> bytes_;
    std::uint64_t revision_ = 0;
    GpuIdentity identity_;
};

}  // namespace engine
