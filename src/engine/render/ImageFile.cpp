/*
 * Turns picture files and byte buffers into RGBA32 images, and images into PNG files.
 * LoadImageFile and LoadImageBytes decode at once and share ToRgbaImage for the final conversion.
 * OpenImageFile reads the file but puts off decoding when the layout check yields a size, handing
 * LoadImageBytes to the image as its decoder. SavePng encodes into a MemoryWriter first and writes
 * the file only after that succeeds. Failures come back as nullopt or false, with the reason in
 * `error` or the log.
 */
#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/ReadFile.h"
#include "engine/render/PngLayout.h"

namespace engine {

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// An SDL stream that collects what is written to it in a string.
class MemoryWriter {
  public:
    // A failed allocation leaves the stream null, so users must check Stream() before writing.
    MemoryWriter() : rw_(SDL_AllocRW()) {
        if (!rw_) return;
        rw_->type = SDL_RWOPS_UNKNOWN;
        rw_->hidden.unknown.data1 = this;
        rw_->size = [](SDL_RWops* rw) -> Sint64 {
            return static_cast<Sint64>(Self(rw).bytes_.size());
        };
        rw_->seek = [](SDL_RWops* rw, Sint64 offset, int whence) -> Sint64 {
            MemoryWriter& self = Self(rw);
            const Sint64 base = whence == RW_SEEK_SET   ? 0
                                : whence == RW_SEEK_CUR ? static_cast<Sint64>(self.at_)
                                                        : static_cast<Sint64>(self.bytes_.size());
            // SDL_SetError returns -1, which is also how an SDL seek reports failure. Seeking past
            // the end is allowed; the next write fills the gap.
            if (base + offset < 0) return SDL_SetError("seek before the start");
            self.at_ = static_cast<std::size_t>(base + offset);
            return static_cast<Sint64>(self.at_);
        };
        rw_->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw_->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
            MemoryWriter& self = Self(rw);
            const std::size_t n = size * count;
            // Grows only when the write passes the end, so an encoder can seek back and patch
            // earlier bytes: with 100 bytes held, 4 written at 8 leave 100. With 10 held, 4
            // written at 20 give 24, and bytes 10 to 19 are zero.
            if (self.bytes_.size() < self.at_ + n) self.bytes_.resize(self.at_ + n);
            std::memcpy(self.bytes_.data() + self.at_, data, n);
            self.at_ += n;
            return count;
        };
        // Closing frees nothing, because the destructor releases the stream and the bytes are
        // still wanted afterwards.
        rw_->close = [](SDL_RWops*) { return 0; };
    }
    ~MemoryWriter() {
        if (rw_) SDL_FreeRW(rw_);
    }
    // The stream points back at this object, so a copy would write into the original and free the
    // same stream twice.
    MemoryWriter(const MemoryWriter&) = delete;
    MemoryWriter& operator=(const MemoryWriter&) = delete;

    SDL_RWops* Stream() const { return rw_; }
    const std::string& Bytes() const { return bytes_; }

  private:
    static MemoryWriter& Self(SDL_RWops* rw) {
        return *static_cast<MemoryWriter*>(rw->hidden.unknown.data1);
    }

    SDL_RWops* rw_;
    std::string bytes_;
    std::size_t at_ = 0;
};

}  // namespace

namespace {

/// An RGBA32 image of whatever `loaded` holds.
std::optional<Image> ToRgbaImage(SurfacePtr loaded, std::string* error) {
    // RGBA32 names the byte order R, G, B, A on any machine, which matches the layout of Image.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h, PixelFormat::RGBA32);
    SDL_LockSurface(rgba.get());
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because SDL may pad its rows, while Image packs them tightly.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.Bytes().data() + static_cast<std::size_t>(y) * image.Pitch(),
                    src + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(image.Pitch()));
    SDL_UnlockSurface(rgba.get());
    return image;
}

}  // namespace

std::optional<Image> LoadImageFile(const std::string& path, std::string* error) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    return ToRgbaImage(std::move(loaded), error);
}

std::optional<Image> OpenImageFile(const std::string& path, std::string* error) {
    ReadResult read = ReadFileLimited(path, MAX_IMAGE_FILE_BYTES);
    if (read.status != ReadStatus::Ok) {
        if (error) *error = ReadFailureText(read, MAX_IMAGE_FILE_BYTES);
        return std::nullopt;
    }
    // Must come before the bytes are moved below, since both the check and the immediate decode
    // read them.
    const std::optional<PngSize> size = CheckPngLayout(read.bytes);
    if (!size) return LoadImageBytes(read.bytes, error);  // not a PNG we can size: at once
    // Shared because std::function needs a copyable callable. The encoded bytes stay in memory as
    // long as an image holds the decoder, so released pixels can be made again without the file.
    auto bytes = std::make_shared<const std::string>(std::move(read.bytes));
    return Image::Deferred(size->width, size->height, [bytes, size = *size] {
        std::optional<Image> image = LoadImageBytes(*bytes);
        // The image has already promised this size, so a different one counts as failure; the
        // empty result makes Image::Decode use its checkerboard.
        if (!image || image->Width() != size.width || image->Height() != size.height)
            return std::vector<std::uint8_t>();
        return std::move(image->Bytes());
    });
}

std::optional<Image> LoadImageBytes(std::string_view bytes, std::string* error) {
    // SDL takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        if (error) *error = "too large to be a picture";
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, on failure too. The surface has its own pixels, so
    // `bytes` need only last for this call.
    SurfacePtr loaded(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    return ToRgbaImage(std::move(loaded), error);
}

bool SavePng(const Image& image, const std::string& path) {
    if (image.Empty()) {
        log::Error("SavePng: {} - the image is empty", path);
        return false;
    }
    // The surface borrows the image's pixels, so format, depth and pitch must describe them
    // exactly: an RGB24 image 5 pixels wide has 24 bits a pixel and a pitch of 15.
    const Uint32 format =
        image.Format() == PixelFormat::RGB24 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
    // SDL only reads the pixels; the const_cast does not let it write them.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.Bytes().data()), image.Width(), image.Height(),
        image.BytesPerPixel() * 8, image.Pitch(), format));
    if (!surface) {
        log::Error("SavePng: {} - {}", path, SDL_GetError());
        return false;
    }
    MemoryWriter png;
    // The 0 leaves the stream open, as `png` frees it.
    if (!png.Stream() || IMG_SavePNG_RW(surface.get(), png.Stream(), 0) != 0) {
        log::Error("SavePng: {} - {}", path, IMG_GetError());
        return false;
    }
    if (const WriteResult r = WriteFileAtomically(path, png.Bytes()); !r) {
        log::Error("SavePng: {}", r.error);
        return false;
    }
    return true;
}

}  // namespace engine
