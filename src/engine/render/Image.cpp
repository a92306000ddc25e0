#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Decoding and releasing are rare (an image's first read, a renderer's upload): one lock
// for all images keeps an Image small and copyable.
std::mutex& PixelsMutex() {
    static std::mutex mutex;
    return mutex;
}
constexpr int CHECKER_CELL = 8;
}  // namespace

Image::Image(int width, int height, PixelFormat format)
    : width_(std::max(0, width)), height_(std::max(0, height)), format_(format) {
    bytes_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                      static_cast<std::size_t>(BytesPerPixel()),
                  0);
}

Image::Image(const Image& other) {
    CopyFrom(other);
}

Image& Image::operator=(const Image& other) {
    if (this != &other) CopyFrom(other);
    return *this;
}

Image::Image(Image&& other) noexcept {
    MoveFrom(other);
}

Image& Image::operator=(Image&& other) noexcept {
    if (this != &other) MoveFrom(other);
    return *this;
}

void Image::CopyShape(const Image& other) {
    width_ = other.width_;
    height_ = other.height_;
    format_ = other.format_;
    filter_ = other.filter_;
    revision_ = other.revision_;
}

void Image::CopyFrom(const Image& other) {
    CopyShape(other);
    // A copy shares the decoder; pixels not decoded yet stay so in the copy too.
    std::lock_guard lock(PixelsMutex());
    const Pixels p = other.pixels_.load(std::memory_order_acquire);
    decoder_ = other.decoder_;
    bytes_ = p == Pixels::Own || p == Pixels::Decoded ? other.bytes_
                                                      : std::vector<std::uint8_t>();
    pixels_.store(p == Pixels::Released ? Pixels::Pending : p, std::memory_order_release);
}

void Image::MoveFrom(Image& other) noexcept {
    CopyShape(other);
    other.width_ = other.height_ = 0;  // what is left is an empty image, not one without bytes
    std::lock_guard lock(PixelsMutex());
    decoder_ = std::move(other.decoder_);
    bytes_ = std::move(other.bytes_);
    pixels_.store(other.pixels_.load(std::memory_order_acquire), std::memory_order_release);
    other.pixels_.store(Pixels::Own, std::memory_order_release);
    other.bytes_.clear();
}

Image Image::Deferred(int width, int height, PixelDecoder decode) {
    Image image;
    image.width_ = std::max(0, width);
    image.height_ = std::max(0, height);
    image.format_ = PixelFormat::RGBA32;
    image.decoder_ = std::make_shared<const PixelDecoder>(std::move(decode));
    image.pixels_.store(Pixels::Pending, std::memory_order_release);
    return image;
}

bool Image::Decoded() const {
    return !NeedsDecoding();
}

void Image::Decode() const {
    // The decoder runs unlocked (it makes and moves images of its own); two threads
    // reading at once may both decode, and the first to finish keeps its pixels.
    std::vector<std::uint8_t> decoded = (*decoder_)();
    const std::size_t expected =
        static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    const bool failed = decoded.size() != expected;
    if (failed) decoded = Checkerboard(width_, height_, CHECKER_CELL).bytes_;
    std::lock_guard lock(PixelsMutex());
    const Pixels p = pixels_.load(std::memory_order_acquire);
    if (p != Pixels::Pending && p != Pixels::Released) return;  // decoded meanwhile
    if (failed && p == Pixels::Pending)  // a released image that failed was reported then
        log::Error("Image: the {}x{} picture could not be decoded; drawn as a checkerboard",
                   width_, height_);
    bytes_ = std::move(decoded);
    pixels_.store(Pixels::Decoded, std::memory_order_release);
}

void Image::ReleaseDecodedPixels() const {
    std::lock_guard lock(PixelsMutex());
    if (pixels_.load(std::memory_order_acquire) != Pixels::Decoded) return;
    std::vector<std::uint8_t>().swap(bytes_);
    pixels_.store(Pixels::Released, std::memory_order_release);
}

std::vector<std::uint8_t>& Image::Bytes() {
    if (pixels_.load(std::memory_order_acquire) != Pixels::Own) {
        if (NeedsDecoding()) Decode();
        // Whoever writes the pixels now owns them: they are no longer the file's.
        std::lock_guard lock(PixelsMutex());
        decoder_.reset();
        pixels_.store(Pixels::Own, std::memory_order_release);
    }
    return bytes_;
}

Image::Rgba Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const std::vector<std::uint8_t>& bytes = Bytes();
    const std::size_t i =
        static_cast<std::size_t>(y) * Pitch() + static_cast<std::size_t>(x) * BytesPerPixel();
    Rgba p{bytes[i], bytes[i + 1], bytes[i + 2], 255};
    if (format_ == PixelFormat::RGBA32) p.a = bytes[i + 3];
    return p;
}

void Image::SetPixel(int x, int y, Rgba value) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::vector<std::uint8_t>& bytes = Bytes();
    const std::size_t i =
        static_cast<std::size_t>(y) * Pitch() + static_cast<std::size_t>(x) * BytesPerPixel();
    bytes[i] = value.r;
    bytes[i + 1] = value.g;
    bytes[i + 2] = value.b;
    if (format_ == PixelFormat::RGBA32) bytes[i + 3] = value.a;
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
