#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
}  // namespace

std::optional<Image> LoadImageFile(const std::string& path, std::string* error) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h, PixelFormat::RGBA32);
    SDL_LockSurface(rgba.get());
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.Bytes().data() + static_cast<std::size_t>(y) * image.Pitch(),
                    src + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(image.Pitch()));
    SDL_UnlockSurface(rgba.get());
    return image;
}

bool SavePng(const Image& image, const std::string& path) {
    if (image.Empty()) {
        log::Error("SavePng: {} - the image is empty", path);
        return false;
    }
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
    const std::string temp = path + ".part";
    if (IMG_SavePNG(surface.get(), temp.c_str()) != 0) {
        log::Error("SavePng: {} - {}", path, IMG_GetError());
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        log::Error("SavePng: {} - {}", path, ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
