// A UI text: a string drawn inside its RectTransform, in one colour
// (implements Colored; colour runs of the text renderer's markup keep their own
// colours), with horizontal and vertical alignment, word wrap at the
// rectangle's width, a font size in layout units and best fit (the largest
// size between a minimum and a maximum at which the text fits the rectangle;
// FontSizeUsed() reports it). Translation keys ("{Ok}") are plain strings
// here; the GUI translates them.
//
// Layout and drawing are cached: the text is laid out again only when the
// text, a size, the font, the wrap or the rectangle's drawn size changed, and
// drawn again only then (a colour change is a tint, not a new drawing).
// FontSizeUsed() lays out on demand, so it is final whenever it is read (the UI module also lays
// out every active text in the frame's layout phase, before end-of-frame
// routines). The text is drawn at the canvas's scale (crisp on screen) and
// turns with its object. Text drawing goes through uitext::LayOutUiText
// (UiTextDrawing.h), that is the engine's text renderer (engine/text).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Colored.h"
#include "engine/render/Image.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class UiText : public UiGraphic, public Colored {
    VANTLE_COMPONENT(UiText)
  public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };
    /// A face of the font folders (engine::text::FontLibrary), by file name.
    static constexpr std::string_view DEFAULT_FONT = "DejaVuSans.ttf";

    UiText() = default;
    UiText(const UiText& other);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Color GetColor() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    bool BestFit() const { return bestFit_; }
    void SetBestFit(bool on, int minSize = 10, int maxSize = 40) {
        bestFit_ = on;
        minSize_ = minSize;
        maxSize_ = maxSize;
    }
    int BestFitMinSize() const { return minSize_; }
    int BestFitMaxSize() const { return maxSize_; }
    void SetBestFitMaxSize(int size) { maxSize_ = size; }
    /// The size the layout uses now (the font size when best fit is off); lays out if needed.
    int FontSizeUsed() const;
    Align Alignment() const { return align_; }
    void SetAlignment(Align a) { align_ = a; }
    VerticalAlign VerticalAlignment() const { return valign_; }
    void SetVerticalAlignment(VerticalAlign a) { valign_ = a; }
    /// Word wrap at the rectangle's width (on by default); off: one line per explicit break.
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    /// The face: a font file name in the font folders (DEFAULT_FONT unless set).
    const std::string& Font() const { return font_; }
    void SetFont(std::string path) { font_ = std::move(path); }

    /// The laid-out text's size in layout units (0 x 0 for no text or no font).
    Vec2 PreferredSize() const;
    /// Lays the text out now if anything it depends on changed (the UI module calls it).
    void UpdateLayout() const;
    /// How many times the text's image was drawn (for tests and statistics).
    int RenderCount() const { return renderCount_; }

    void DrawUi(DrawContext& context) override;

  private:
    struct CacheKey {
        std::string text;
        std::string font;
        int fontSize = 0, minSize = 0, maxSize = 0;
        bool bestFit = false, wrap = true;
        Align align = Align::Center;
        VerticalAlign valign = VerticalAlign::Middle;
        float boxWidth = 0, boxHeight = 0, rasterScale = 0;
    };
    struct Cache {
        CacheKey key;
        bool valid = false;
        int sizeUsed = 0;
        float width = 0, height = 0;  // raster pixels
        bool drawn = false;           // `image` made for `key`
        std::shared_ptr<Image> image;
        Vec2 offset{};  // the image's top left from the box's top left, raster pixels, y down
    };
    // Lays out (and draws, when `draw`) for the rectangle's current size and scale.
    const Cache& Refresh(bool draw) const;
    // True when the scale on screen changed in this frame and the text and its settings did
    // not: the last layout and image stand, drawn scaled, until the scale holds still for a
    // frame (an element zooming in would otherwise be laid out and drawn anew every frame,
    // a long text in software tens of milliseconds each).
    bool ScaleStillChanging(float rasterScale) const;
    // The cached layout was made for this text and these settings (the box and scale aside).
    bool SameSettings(const CacheKey& k) const;

    std::string text_;
    Color color_{1, 1, 1, 1};
    int fontSize_ = 32;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    Align align_ = Align::Center;
    VerticalAlign valign_ = VerticalAlign::Middle;
    bool wrap_ = true;
    std::string font_{DEFAULT_FONT};
    mutable Cache cache_;
    mutable int renderCount_ = 0;
    mutable float seenScale_ = 0;          // the raster scale last asked for
    mutable std::uint64_t seenFrame_ = 0;  // the frame it was first asked for in
};

}  // namespace engine
