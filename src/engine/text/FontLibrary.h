// Fonts for the text renderer: TrueType faces opened once through SDL_ttf and
// used at any pixel size.
//
// A face is named by its file name ("DejaVuSans-Bold.ttf") and looked up in the
// search folders in order (the app adds assets/fonts first; the system's
// DejaVu folder is the last resort). Sizes are pixels per em. Each face is
// kept open once per outline width; asking for another size re-sizes that
// font (SDL_ttf then drops its glyph cache, which is why finished texts are
// cached as images by their users, never re-rendered per frame).
//
// One per engine (FontLibrary::Of(engine)); main thread only. SDL_ttf is
// started by the first library and stopped with the last.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;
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

  private:
    struct Face;
    _TTF_Font* Open(std::string_view face, int size, int outline);

    std::vector<std::filesystem::path> folders_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces_;  // (face, outline)
    std::map<std::string, std::filesystem::path, std::less<>> resolved_;
    std::map<std::string, bool, std::less<>> warned_;
    bool ready_ = false;
};

}  // namespace engine::text
