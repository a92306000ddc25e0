/*
 * Moves pixels between PNG files and Bitmap through an SDL surface in RGBA32, whose byte order is
 * the same as Bitmap's. Both directions copy row by row and signal failure through the return
 * value, without logging.
 */
#include "engine/text/BitmapPng.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace engine::text {

Bitmap ReadPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return {};
    // Palette, grey and 24-bit images all become four bytes a pixel here, which the row copy
    // relies on.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return {};
    Bitmap out(surface->w, surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Surface rows are pitch bytes apart, which may be more than width * 4; Bitmap rows are
        // tightly packed.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::copy(row, row + static_cast<std::ptrdiff_t>(surface->w) * 4, out.At(0, y));
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return out;
}

bool WritePng(const Bitmap& image, const std::filesystem::path& file) {
    if (image.Empty()) return false;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_LockSurface(s);
    for (int y = 0; y < image.height; ++y)
        std::copy(image.At(0, y), image.At(0, y) + static_cast<std::ptrdiff_t>(image.width) * 4,
                  static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    SDL_UnlockSurface(s);
    // With ec a folder that cannot be created does not throw; the save then fails and gives false.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine::text
