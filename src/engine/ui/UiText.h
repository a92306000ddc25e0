// A plain UI text: a string drawn inside its RectTransform with the engine's
// text renderer, in one colour (implements Colored), with alignment, font size
// and best fit (the size shrinks between a minimum and a maximum until the
// text fits; FontSizeUsed() reports the size the last layout chose).
// Translation keys ("{Ok}") are plain strings here; the GUI translates them.
#pragma once

#include <string>

#include "engine/core/Colored.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class UiText : public UiGraphic, public Colored {
    VANTLE_COMPONENT(UiText)
  public:
    enum class Align { Left, Center, Right };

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
    /// The size the last layout used (the font size when best fit is off).
    int FontSizeUsed() const { return fontSizeUsed_; }
    Align Alignment() const { return align_; }
    void SetAlignment(Align a) { align_ = a; }

    void DrawUi(DrawContext& context) override;

  private:
    std::string text_;
    Color color_{1, 1, 1, 1};
    int fontSize_ = 32;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    int fontSizeUsed_ = 32;
    Align align_ = Align::Center;
};

}  // namespace engine
