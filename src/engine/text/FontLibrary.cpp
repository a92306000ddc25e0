/*
 * Opens fonts, measures text and renders glyph coverage, with a cache at each level. Drawing goes
 * from RenderCoverage through Open to fonts_; measuring goes through Measuring, which prefers a
 * drawn font of that size and otherwise re-sizes the face's one measuring font. Both kinds are
 * made by OpenFromFile from bytes that Load keeps in files_. A TTF_Font pointer handed between
 * these methods is only borrowed: a later call may re-size or close the font, so it is used at
 * once and not stored.
 */
#include "engine/text/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/ReadFile.h"
#include "engine/text/Bitmap.h"

namespace engine::text {

// A face's file, read once; the fonts opened from it keep it alive.
struct FontLibrary::FontFile {
    std::string bytes;
};

struct FontLibrary::OpenFont {
    std::shared_ptr<const FontFile> file;  // the bytes SDL_ttf reads glyphs from
    TTF_Font* font = nullptr;
    int size = 0;               // pixels per em it is set to
    std::uint64_t lastUse = 0;  // drawn fonts: when last asked for
    // The destructor body runs before the members are destroyed, so the font is closed while its
    // bytes still exist.
    ~OpenFont() {
        if (font) TTF_CloseFont(font);
    }
};

namespace {
// The library is made together with the slot, so Of can dereference it without a check.
struct FontLibrarySlot {
    std::unique_ptr<FontLibrary> library = std::make_unique<FontLibrary>();
};
}  // namespace

FontLibrary& FontLibrary::Of(Engine& engine) {
    return *engine.Service<FontLibrarySlot>().library;
}

FontLibrary::FontLibrary() {
    // AddSearchFolder inserts at the front, so this folder stays last in the search.
    folders_.push_back("/usr/share/fonts/truetype/dejavu");
    ready_ = TTF_Init() == 0;
    if (!ready_) log::Error("Text - SDL_ttf could not start: {0}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf still runs. Left to the member destructors, they would
    // be closed after TTF_Quit.
    fonts_.clear();
    measuring_.clear();
    if (ready_) TTF_Quit();
}

// The warnings already given are not forgotten, so a face that was logged about stays silent if it
// fails again with the new folders.
void FontLibrary::AddSearchFolder(std::filesystem::path folder) {
    folders_.insert(folders_.begin(), std::move(folder));
    // A face may now come from another file: nothing read or measured so far still holds.
    fonts_.clear();
    measuring_.clear();
    files_.clear();
    widths_.Clear();
    metrics_.clear();
}

std::size_t FontLibrary::LoadedFileCount() const {
    std::size_t n = 0;
    // Null entries stand for faces that could not be loaded and are not counted.
    for (const auto& [name, file] : files_) n += file != nullptr;
    return n;
}

bool FontLibrary::FirstWarning(std::string_view face) {
    bool& warned = warned_[std::string(face)];
    // A new face starts at false. The exchange stores true and gives back the old value, so the
    // first call returns true and later ones false.
    return !std::exchange(warned, true);
}

std::shared_ptr<const FontLibrary::FontFile> FontLibrary::Load(std::string_view face) {
    if (auto it = files_.find(face); it != files_.end()) return it->second;
    std::shared_ptr<FontFile> loaded;
    std::filesystem::path found;
    for (const auto& folder : folders_) {
        // With ec, a folder that cannot be examined counts as not having the file instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(folder / std::string(face), ec)) {
            found = folder / std::string(face);
            break;
        }
    }
    if (found.empty()) {
        if (FirstWarning(face))
            log::Error("Text - font \"{0}\" not found in the font folders", face);
    } else if (ReadResult read = ReadFileLimited(found, MAX_FONT_FILE_BYTES);
               read.status == ReadStatus::Ok) {
        loaded = std::make_shared<FontFile>();
        loaded->bytes = std::move(read.bytes);
    } else {
        if (FirstWarning(face))
            log::Error("Text - font file \"{0}\" could not be read: {1}", found.string(),
                       read.status == ReadStatus::TooLarge ? "too large" : read.error);
    }
    // A failure is stored as null too, so the folders are not searched again each time a missing
    // face is asked for.
    files_.emplace(std::string(face), loaded);
    return loaded;
}

std::unique_ptr<FontLibrary::OpenFont> FontLibrary::OpenFromFile(std::string_view face, int size,
                                                                 int outline) {
    if (!ready_ || size <= 0) return nullptr;
    std::shared_ptr<const FontFile> file = Load(face);
    if (!file) return nullptr;
    // SDL reads the bytes in place without copying them, which is why the OpenFont below shares
    // ownership of the file. The size fits an int because Load refuses anything above
    // MAX_FONT_FILE_BYTES.
    SDL_RWops* source =
        SDL_RWFromConstMem(file->bytes.data(), static_cast<int>(file->bytes.size()));
    TTF_Font* font = source ? TTF_OpenFontRW(source, 1, size) : nullptr;  // closes source
    if (!font) {
        if (FirstWarning(face))
            log::Error("Text - font \"{0}\" could not be opened at {1} px: {2}", face, size,
                       TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    auto opened = std::make_unique<OpenFont>();
    opened->file = std::move(file);
    opened->font = font;
    opened->size = size;
    return opened;
}

TTF_Font* FontLibrary::Open(std::string_view face, int size, int outline) {
    auto it = fonts_.find(FontKeyOrder::View{face, size, outline});
    if (it == fonts_.end()) {
        // A face that does not open keeps the fonts that do.
        if (size <= 0 || !MeasuringFont(face)) return nullptr;
        // An entry that comes back is the old font already re-sized to this key. If end() comes
        // back, a font was dropped and the new one is opened below.
        if (fonts_.size() >= MAX_OPEN_FONTS) it = ReuseLeastRecentlyUsed(face, size, outline);
    }
    if (it == fonts_.end()) {
        std::unique_ptr<OpenFont> opened = OpenFromFile(face, size, outline);
        if (!opened) return nullptr;
        it = fonts_.emplace(FontKey{std::string(face), size, outline}, std::move(opened)).first;
    }
    // The clock counts uses, not time: every request stamps a higher number, so the smallest
    // lastUse marks the font to replace.
    it->second->lastUse = ++useClock_;
    return it->second->font;
}

FontLibrary::DrawnFonts::iterator FontLibrary::ReuseLeastRecentlyUsed(std::string_view face,
                                                                      int size, int outline) {
    auto oldest = fonts_.begin();
    for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
        if (it->second->lastUse < oldest->second->lastUse) oldest = it;
    if (oldest == fonts_.end()) return oldest;
    if (std::get<0>(oldest->first) != face || std::get<2>(oldest->first) != outline) {
        fonts_.erase(oldest);
        return fonts_.end();
    }
    // The same face and outline at another size: re-sized, it draws what a font opened at the
    // new size would, without reading the face's tables again.
    auto node = fonts_.extract(oldest);
    if (TTF_SetFontSize(node.mapped()->font, size) != 0) return fonts_.end();  // node closes
    node.mapped()->size = size;
    // A map key can only be changed while its node is outside the map; the insert then files it in
    // its new place. Re-sizing from 20 to 24 turns (face, 20, 0) into (face, 24, 0). Open comes
    // here only when the new key is absent, so the insert meets no duplicate.
    std::get<1>(node.key()) = size;
    return fonts_.insert(std::move(node)).position;
}

FontLibrary::OpenFont* FontLibrary::MeasuringFont(std::string_view face) {
    if (auto it = measuring_.find(face); it != measuring_.end()) return it->second.get();
    // 16 is only a starting size, since Measuring re-sizes the font before using it for any other.
    std::unique_ptr<OpenFont> opened = OpenFromFile(face, 16, 0);
    if (!opened) return nullptr;
    return measuring_.emplace(std::string(face), std::move(opened)).first->second.get();
}

TTF_Font* FontLibrary::Measuring(std::string_view face, int size) {
    if (!ready_ || size <= 0) return nullptr;
    // Only a font without outline is borrowed, because an outline would add to the measured width.
    // lastUse stays as it is, so measuring does not save a drawn font from being replaced.
    if (auto drawn = fonts_.find(FontKeyOrder::View{face, size, 0}); drawn != fonts_.end())
        return drawn->second->font;
    OpenFont* font = MeasuringFont(face);
    if (!font) return nullptr;
    // Re-sizing drops the font's glyph cache, so it is only done for another size.
    if (font->size != size) {
        // Size 0 marks a failed re-size. Sizes asked for are above 0, so the next call sees a
        // difference and tries again.
        font->size = TTF_SetFontSize(font->font, size) == 0 ? size : 0;
        if (font->size == 0) return nullptr;
    }
    return font->font;
}

bool FontLibrary::Available(std::string_view face) {
    return ready_ && MeasuringFont(face) != nullptr;
}

std::optional<FontMetrics> FontLibrary::Metrics(std::string_view face, int size) {
    if (const auto sizes = metrics_.find(face); sizes != metrics_.end())
        if (const auto known = sizes->second.find(size); known != sizes->second.end())
            return known->second;
    TTF_Font* font = Measuring(face, size);
    if (!font) return std::nullopt;
    FontMetrics m;
    m.ascent = TTF_FontAscent(font);
    // SDL_ttf gives the descent as a negative offset from the baseline, so -5 becomes 5.
    m.descent = -TTF_FontDescent(font);
    m.height = TTF_FontHeight(font);
    m.lineSkip = TTF_FontLineSkip(font);
    metrics_[std::string(face)][size] = m;
    return m;
}

int FontLibrary::MeasureWidth(std::string_view face, int size, std::string_view text) {
    if (text.empty()) return 0;
    if (std::optional<int> known = widths_.Find(face, size, text)) return *known;
    TTF_Font* font = Measuring(face, size);
    if (!font) return 0;
    int w = 0, h = 0;
    // The copy supplies the terminating zero that a string_view may lack. Text that SDL_ttf cannot
    // measure counts as 0 wide, and that result is remembered as well.
    if (TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) w = 0;
    widths_.Remember(face, size, text, w);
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
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) +
                          static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            std::uint8_t* d = out.At(x, y);
            // White in every pixel lets the tint of Bitmap::Draw become the text colour, with the
            // glyph's shape held in alpha alone.
            d[0] = d[1] = d[2] = 255;
            d[3] = row[x * 4 + 3];
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return out;
}

}  // namespace engine::text
