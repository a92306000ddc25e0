// Fonts for the text renderer: TrueType faces opened through SDL_ttf and used
// at any pixel size.
//
// A face is named by its file name ("DejaVuSans-Bold.ttf") and looked up in the
// search folders in order (the app adds assets/fonts first; the system's
// DejaVu folder is the last resort). Sizes are pixels per em.
//
// Every open SDL_ttf font costs about 200 KB (FreeType's face and hinting data,
// HarfBuzz's copies of the face's tables, SDL_ttf's glyph cache), so few stay
// open. Each face's file is read once and fonts are opened from those bytes:
//  - one measuring font per face, re-sized to whatever size is asked
//    (TTF_SetFontSize gives the widths, metrics and glyphs of a font opened at
//    that size). Best fit tries many sizes of a label and they all share it;
//    re-sizing costs less than opening a font, whose first text loads the
//    face's tables again. Headless runs only measure, so this is all they open.
//  - the MAX_OPEN_FONTS drawn (face, size, outline) used last, each keeping its
//    glyph cache, so a label re-drawn at its size (a score counter) does not
//    render its glyphs again. When they are all in use, the one used longest
//    ago makes room: re-sized when it has the face and outline asked for,
//    else closed. Measuring at a drawn size uses that font and leaves the
//    measuring font as it is.
// Measured widths (MeasuredWidths) and metrics are remembered, so the
// measuring font is only re-sized for text not measured at that size yet. Adding a search folder
// forgets all of it, since a face may now come from another file.
//
// One per engine (FontLibrary::Of(engine)); main thread only. SDL_ttf is
// started by the first library and stopped with the last.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/text/MeasuredWidths.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name for TTF_Font
struct SDL_Surface;

namespace engine {
class Engine;
}

namespace engine::text {

struct Bitmap;

struct FontMetrics {
    int ascent = 0;    // pixels above the baseline
    int descent = 0;   // pixels below the baseline (positive)
    int height = 0;    // ascent + descent
    int lineSkip = 0;  // baseline to baseline
};

class FontLibrary {
  public:
    static constexpr const char* DEFAULT_FACE = "DejaVuSans-Bold.ttf";
    /// Drawn fonts kept open (one per face, size and outline) besides the measuring ones; the
    /// least recently used is re-sized or closed first. A tour of the game draws some 60 sizes
    /// (labels of popups that scale in are drawn at each size they pass); keeping 16 drew its
    /// frames no faster than 8.
    static constexpr std::size_t MAX_OPEN_FONTS = 8;
    /// A face file larger than this is refused (a large CJK face is a few tens of MB).
    static constexpr std::size_t MAX_FONT_FILE_BYTES = std::size_t{64} * 1024 * 1024;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static FontLibrary& Of(Engine& engine);

    /// Adds a folder searched before the ones already known.
    void AddSearchFolder(std::filesystem::path folder);
    bool Available(std::string_view face);

    std::optional<FontMetrics> Metrics(std::string_view face, int size);
    /// Width in pixels of a UTF-8 text at `size` (kerning included); 0 when the face is missing.
    int MeasureWidth(std::string_view face, int size, std::string_view text);
    /// Coverage of the text's glyphs (white, alpha = coverage) at `size`, `outline` pixels
    /// fatter when above 0. The image's top is the line's top (ascent above the baseline),
    /// outline pixels further up and left. Empty for empty text or a missing face.
    Bitmap RenderCoverage(std::string_view face, int size, int outline, std::string_view text);

    /// Fonts open now (drawn and measuring) and face files read (what the caches hold; for
    /// tests and tuning).
    std::size_t OpenFontCount() const { return fonts_.size() + measuring_.size(); }
    std::size_t LoadedFileCount() const;

  private:
    struct FontFile;
    struct OpenFont;
    using FontKey = std::tuple<std::string, int, int>;  // face, size, outline
    struct FontKeyOrder {
        using is_transparent = void;
        using View = std::tuple<std::string_view, int, int>;
        static View Of(const FontKey& k) {
            return {std::get<0>(k), std::get<1>(k), std::get<2>(k)};
        }
        static const View& Of(const View& v) { return v; }
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return Of(a) < Of(b);
        }
    };

    /// The drawn font of (face, size, outline), opened when it is not.
    _TTF_Font* Open(std::string_view face, int size, int outline);
    /// The face's measuring font at whatever size it was left, opened when it is not.
    OpenFont* MeasuringFont(std::string_view face);
    /// A font of `face` at `size` to measure with: the drawn one when open, else the face's
    /// measuring font re-sized.
    _TTF_Font* Measuring(std::string_view face, int size);
    std::unique_ptr<OpenFont> OpenFromFile(std::string_view face, int size, int outline);
    std::shared_ptr<const FontFile> Load(std::string_view face);
    using DrawnFonts = std::map<FontKey, std::unique_ptr<OpenFont>, FontKeyOrder>;
    /// Makes room for (face, size, outline) by the drawn font used longest ago: re-sized when it
    /// has the same face and outline (its entry is returned), else closed (end() is returned).
    DrawnFonts::iterator ReuseLeastRecentlyUsed(std::string_view face, int size, int outline);
    /// True the first time it is asked about `face`: what goes wrong with a face is logged once.
    bool FirstWarning(std::string_view face);

    std::vector<std::filesystem::path> folders_;
    // By face name; nullptr: not in any folder (or unreadable) until the folders change.
    std::map<std::string, std::shared_ptr<const FontFile>, std::less<>> files_;
    DrawnFonts fonts_;
    std::map<std::string, std::unique_ptr<OpenFont>, std::less<>> measuring_;  // by face
    std::uint64_t useClock_ = 0;
    MeasuredWidths widths_;
    // Metrics by (face, size): every layout asks, and the measuring font need not be re-sized
    // for a size whose widths are all remembered.
    std::map<std::string, std::map<int, FontMetrics>, std::less<>> metrics_;  // by face, size
    std::map<std::string, bool, std::less<>> warned_;  // faces something was logged about
    bool ready_ = false;
};

}  // namespace engine::text
