#include "engine/ui/UiTextDrawing.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine::uitext {

namespace {

// Open fonts per (file, pixel size), for one engine.
class FontCache {
  public:
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache() {
        for (auto& [key, font] : fonts_) TTF_CloseFont(font);
        if (initialised_) TTF_Quit();
    }

    TTF_Font* Get(const std::string& file, int pixels) {
        const auto key = std::make_pair(file, pixels);
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        if (failed_.contains(file)) return nullptr;
        if (!initialised_) {
            if (TTF_Init() != 0) {
                log::Error(fmt::format("UiText: the font library did not start - {}",
                                       SDL_GetError()));
                failed_.insert(file);
                return nullptr;
            }
            initialised_ = true;
        }
        TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
        if (!font) {
            log::Error(fmt::format("UiText: cannot open the font '{}' - {}", file, SDL_GetError()));
            failed_.insert(file);
            return nullptr;
        }
        fonts_.emplace(key, font);
        return font;
    }

  private:
    bool initialised_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> failed_;
};

int TextWidth(TTF_Font* font, const std::string& text) {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

struct Lines {
    std::vector<std::string> text;
    std::vector<int> width;
    int widest = 0;
    int height = 0;
};

// Explicit breaks always; words wrap greedily at `maxWidth` (0: never). A word wider than
// the box stays whole on its own line.
Lines Break(TTF_Font* font, std::string_view text, int maxWidth) {
    Lines out;
    const auto push = [&](std::string line) {
        const int w = TextWidth(font, line);
        out.widest = std::max(out.widest, w);
        out.width.push_back(w);
        out.text.push_back(std::move(line));
    };
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        start = end + 1;
        if (maxWidth <= 0) {
            push(std::string(paragraph));
            continue;
        }
        std::string current;
        std::size_t p = 0;
        bool any = false;
        while (p <= paragraph.size()) {
            const std::size_t q = std::min(paragraph.find(' ', p), paragraph.size());
            const std::string_view word = paragraph.substr(p, q - p);
            p = q + 1;
            std::string candidate = any ? current + " " + std::string(word) : std::string(word);
            if (!any || TextWidth(font, candidate) <= maxWidth) {
                current = std::move(candidate);
            } else {
                push(std::move(current));
                current = std::string(word);
            }
            any = true;
        }
        push(std::move(current));
    }
    const int lineSkip = TTF_FontLineSkip(font);
    const int n = static_cast<int>(out.text.size());
    out.height = n > 0 ? lineSkip * (n - 1) + TTF_FontHeight(font) : 0;
    return out;
}

int PixelSize(int size, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

std::shared_ptr<Image> Draw(TTF_Font* font, const Lines& lines, HAlign align) {
    if (lines.widest <= 0 || lines.height <= 0) return nullptr;
    auto image = std::make_shared<Image>(lines.widest, lines.height);
    image->Fill({255, 255, 255, 0});
    const int lineSkip = TTF_FontLineSkip(font);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.text.size(); ++i) {
        if (lines.text[i].empty()) continue;
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, lines.text[i].c_str(), white);
        if (!drawn) continue;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(drawn);
        if (!rgba) continue;
        const int slack = lines.widest - lines.width[i];
        const int x0 = align == HAlign::Left ? 0 : align == HAlign::Right ? slack : slack / 2;
        const int y0 = static_cast<int>(i) * lineSkip;
        SDL_LockSurface(rgba);
        const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y) {
            const int ty = y0 + y;
            if (ty < 0 || ty >= image->Height()) continue;
            for (int x = 0; x < rgba->w; ++x) {
                const int tx = x0 + x;
                if (tx < 0 || tx >= image->Width()) continue;
                const std::uint8_t a = pixels[y * rgba->pitch + x * 4 + 3];
                if (a > image->GetPixel(tx, ty).a) image->SetPixel(tx, ty, {255, 255, 255, a});
            }
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    }
    return image;
}

}  // namespace

Result LayOutUiText(Engine& engine, const Request& request, bool draw) {
    Result result;
    result.sizeUsed = request.bestFit ? std::max(1, std::min(request.minSize, request.maxSize))
                                      : request.fontSize;
    if (request.text.empty()) {
        if (request.bestFit) result.sizeUsed = std::max(request.minSize, request.maxSize);
        return result;
    }
    const std::filesystem::path root = engine.Service<Resources>().Root();
    const std::string file = (root / std::string(request.font)).string();
    FontCache& fonts = engine.Service<FontCache>();
    const float scale = request.rasterScale > 0 ? request.rasterScale : 1.0f;
    const int wrapWidth =
        request.wrap && request.boxWidth > 0 ? static_cast<int>(std::floor(request.boxWidth + 0.01f))
                                             : 0;

    const auto layOut = [&](int size, Lines& lines) -> TTF_Font* {
        TTF_Font* font = fonts.Get(file, PixelSize(size, scale));
        if (font) lines = Break(font, request.text, wrapWidth);
        return font;
    };
    const auto fits = [&](const Lines& lines) {
        return (request.boxWidth <= 0 ||
                static_cast<float>(lines.widest) <= request.boxWidth + 0.01f) &&
               (request.boxHeight <= 0 ||
                static_cast<float>(lines.height) <= request.boxHeight + 0.01f);
    };

    Lines lines;
    TTF_Font* font = nullptr;
    if (!request.bestFit) {
        font = layOut(request.fontSize, lines);
    } else {
        // The largest size in [min, max] that fits; the minimum when none does. Fitting
        // shrinks as the size grows, so a binary search finds it.
        const int lo0 = std::max(1, std::min(request.minSize, request.maxSize));
        const int hi0 = std::max(lo0, std::max(request.minSize, request.maxSize));
        int lo = lo0, hi = hi0, best = lo0;
        Lines probe;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (!layOut(mid, probe)) break;
            if (fits(probe)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        result.sizeUsed = best;
        font = layOut(best, lines);
    }
    if (!font) {
        result.fontOk = false;
        return result;
    }
    result.width = lines.widest;
    result.height = lines.height;
    if (draw) result.image = Draw(font, lines, request.align);
    return result;
}

}  // namespace engine::uitext
