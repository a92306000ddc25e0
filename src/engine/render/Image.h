// An image in memory: 8-bit channels, rows from the top, tightly packed.
//
// RGBA32 (4 bytes a pixel, straight alpha) is what textures and sprites use;
// RGB24 (3 bytes a pixel) is what read-backs and PNG screenshots use. Images
// are plain values owned by whoever made them (sprites share them through
// shared_ptr). Renderers upload an image the first time they draw it and again
// after MarkChanged(); they drop the upload when the image is destroyed.
//
// An image read from a file may be deferred (Image::Deferred): its size is known
// at once, its pixels are decoded the first time anything reads them (Bytes,
// GetPixel, a copy), so a run that never draws it never pays for them. A renderer
// that holds its own copy of the pixels may release the decoded ones
// (ReleaseDecodedPixels); they are decoded again if read later. Decoding is safe
// from any thread; releasing is for the drawing thread, while no other thread
// holds a reference from Bytes(). Writing to a deferred image's pixels makes it
// a plain image (its pixels are its own from then on).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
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
    Image(const Image& other);
    Image& operator=(const Image& other);
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    ~Image() = default;

    /// Makes the RGBA32 pixels of a width x height image: Width*Height*4 bytes, rows
    /// from the top; empty (or another size) when they cannot be made.
    using PixelDecoder = std::function<std::vector<std::uint8_t>()>;
    /// An RGBA32 image whose pixels `decode` makes when they are first read. When it
    /// fails, the image reads as the checkerboard and the failure is logged once.
    static Image Deferred(int width, int height, PixelDecoder decode);
    /// Whether the pixels are in memory now (always, except for a deferred image that has
    /// not been read yet or whose pixels were released).
    bool Decoded() const;
    /// Drops the decoded pixels of a deferred image (they can be made again); nothing for
    /// any other image.
    void ReleaseDecodedPixels() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelFormat Format() const { return format_; }
    int BytesPerPixel() const { return format_ == PixelFormat::RGBA32 ? 4 : 3; }
    int Pitch() const { return width_ * BytesPerPixel(); }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    std::vector<std::uint8_t>& Bytes();
    const std::vector<std::uint8_t>& Bytes() const {
        if (NeedsDecoding()) Decode();
        return bytes_;
    }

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
    // Where a deferred image's pixels are: not decoded yet, in bytes_, or released.
    enum class Pixels : std::uint8_t { Own, Pending, Decoded, Released };

    bool NeedsDecoding() const {
        const Pixels p = pixels_.load(std::memory_order_acquire);
        return p == Pixels::Pending || p == Pixels::Released;
    }
    void Decode() const;
    void CopyShape(const Image& other);  // size, format, filter and revision
    void CopyFrom(const Image& other);
    void MoveFrom(Image& other) noexcept;

    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA32;
    TextureFilter filter_ = TextureFilter::Linear;
    mutable std::vector<std::uint8_t> bytes_;
    // Shared by copies: the decoder never changes once made.
    std::shared_ptr<const PixelDecoder> decoder_;
    mutable std::atomic<Pixels> pixels_{Pixels::Own};
    std::uint64_t revision_ = 0;
    GpuIdentity identity_;
};

}  // namespace engine
