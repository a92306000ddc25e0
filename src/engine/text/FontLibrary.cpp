#include "engine/text/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/Bitmap.h"

namespace engine::text {

struct FontLibrary::Face {
    TTF_Font* font = nullptr;
    int size = 0;
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
};

namespace {
struct FontLibrarySlot {
    std::unique_ptr<FontLibrary> library = std::make_unique<FontLibrary>();
};
}  // namespace

FontLibrary& FontLibrary::Of(Engine& engine) {
    return *engine.Service<FontLibrarySlot>().library;
}

FontLibrary::FontLibrary() {
    folders_.push_back("/usr/share/fonts/truetype/dejavu");
    ready_ = TTF_Init() == 0;
    if (!ready_) log::Error("Text - SDL_ttf could not start: {0}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    faces_.clear();
    if (ready_) TTF_Quit();
}

void FontLibrary::AddSearchFolder(std::filesystem::path folder) {
    folders_.insert(folders_.begin(), std::move(folder));
    resolved_.clear();
    faces_.clear();
}

TTF_Font* FontLibrary::Open(std::string_view face, int size, int outline) {
    if (!ready_ || size <= 0) return nullptr;
    auto key = std::make_pair(std::string(face), outline);
    auto it = faces_.find(key);
    if (it == faces_.end()) {
        std::filesystem::path file;
        for (const auto& folder : folders_) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(folder / std::string(face), ec)) {
                file = folder / std::string(face);
                break;
            }
        }
        TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.string().c_str(), size);
        if (!font) {
            if (!warned_[std::string(face)])
                log::Error("Text - font \"{0}\" not found in the font folders", face);
            warned_[std::string(face)] = true;
            return nullptr;
        }
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(font, outline);
        auto entry = std::make_unique<Face>();
        entry->font = font;
        entry->size = size;
        it = faces_.emplace(key, std::move(entry)).first;
    }
    Face& f = *it->second;
    if (f.size != size) {
        if (TTF_SetFontSize(f.font, size) != 0) return nullptr;
        f.size = size;
    }
    return f.font;
}

bool FontLibrary::Available(std::string_view face) {
    return Open(face, 16, 0) != nullptr;
}

std::optional<FontMetrics> FontLibrary::Metrics(std::string_view face, int size) {
    TTF_Font* font = Open(face, size, 0);
    if (!font) return std::nullopt;
    FontMetrics m;
    m.ascent = TTF_FontAscent(font);
    m.descent = -TTF_FontDescent(font);
    m.height = TTF_FontHeight(font);
    m.lineSkip = TTF_FontLineSkip(font);
    return m;
}

int FontLibrary::MeasureWidth(std::string_view face, int size, std::string_view text) {
    if (text.empty()) return 0;
    TTF_Font* font = Open(face, size, 0);
    if (!font) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) return 0;
    return w;
}

Bitmap FontLibrary::RenderCoverage(std::string_view face, int size, int outline,
                                   std::string_view text) {
    if (text.empty()) return {};
    TTF_Font* font = Open(face, size, outline);
    if (!font) return {};
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, std::string(text).c_str(), {255, 255, 255, 255});
    if (!rendered) return {};
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return {};
    Bitmap out(surface->w, surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            std::uint8_t* d = out.At(x, y);
            d[0] = d[1] = d[2] = 255;
            d[3] = row[x * 4 + 3];
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return out;
}

}  // namespace engine::text
