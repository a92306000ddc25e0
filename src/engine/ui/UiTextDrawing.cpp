/*
 * Measures a text for a box and, when asked, rasterises it into an RGBA image. The markup is
 * parsed once, the runs are laid out at one size or at several while best fit searches, and the
 * final layout goes to the rasteriser. Nothing is kept here between calls, so each call does the
 * full work and caching is left to the caller. An empty text or an unavailable face returns early
 * with a size of 0 x 0 and no image.
 */
#include "engine/ui/UiTextDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/text/FontLibrary.h"
#include "engine/text/InlineSprites.h"
#include "engine/text/RichTextParser.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMaterial.h"
#include "engine/text/TextRasterizer.h"

namespace engine::uitext {

namespace {

text::HorizontalAlignment ToText(HAlign a) {
    switch (a) {
        case HAlign::Left:
            return text::HorizontalAlignment::Left;
        case HAlign::Right:
            return text::HorizontalAlignment::Right;
        case HAlign::Center:
            break;
    }
    return text::HorizontalAlignment::Center;
}

text::VerticalAlignment ToText(VAlign a) {
    switch (a) {
        case VAlign::Top:
            return text::VerticalAlignment::Top;
        case VAlign::Bottom:
            return text::VerticalAlignment::Bottom;
        case VAlign::Middle:
            break;
    }
    return text::VerticalAlignment::Middle;
}

// Rounds to whole pixels, at least 1: size 15 at scale 1.5 is 22.5 and becomes 23. Neighbouring
// sizes can share a pixel size when the scale is below 1.
float PixelSize(int size, float scale) {
    return std::max(1.0f, std::round(static_cast<float>(size) * scale));
}

}  // namespace

Result LayOutUiText(Engine& engine, const Request& request, bool draw) {
    Result result;
    // Accepts the limits in either order and lifts them to at least 1: min 40 and max 10 search 10
    // to 40, while 0 and 0 give just 1.
    const int lo = std::max(1, std::min(request.minSize, request.maxSize));
    const int hi = std::max(lo, std::max(request.minSize, request.maxSize));
    // Set before the early returns, so a missing face still reports a usable size.
    result.sizeUsed = request.bestFit ? lo : request.fontSize;
    if (request.text.empty()) {
        if (request.bestFit) result.sizeUsed = hi;  // nothing to fit: the largest size
        return result;
    }
    text::FontLibrary& fonts = text::FontLibrary::Of(engine);
    text::InlineSprites& sprites = text::InlineSprites::Of(engine);
    if (!fonts.Available(request.font)) {
        result.fontOk = false;
        return result;
    }
    const std::vector<text::RichRun> runs = text::ParseRichText(request.text);
    const float scale = request.rasterScale > 0 ? request.rasterScale : 1.0f;
    text::TextLayoutSettings settings;
    settings.face = std::string(request.font);
    // A negative side becomes 0, which the fit test below treats as unbounded.
    settings.boxWidth = std::max(0.0f, request.boxWidth);
    settings.boxHeight = std::max(0.0f, request.boxHeight);
    settings.wordWrap = request.wrap;
    settings.horizontal = ToText(request.align);
    settings.vertical = ToText(request.valign);
    settings.autoSize = false;

    // Overwrites settings.fontSize at each call; the other settings and the parsed runs are shared
    // by all trials.
    const auto layOut = [&](int size) {
        settings.fontSize = PixelSize(size, scale);
        return text::LayOut(fonts, sprites, runs, settings);
    };
    // The 0.01 pixel of slack absorbs float rounding: a width of 200.005 still fits a box of 200.
    const auto fits = [&](const text::TextLayoutResult& l) {
        return (settings.boxWidth <= 0 || l.width <= settings.boxWidth + 0.01f) &&
               (settings.boxHeight <= 0 || l.height <= settings.boxHeight + 0.01f);
    };

    text::TextLayoutResult layout;
    if (!request.bestFit) {
        layout = layOut(request.fontSize);
    } else {
        // The largest size in [min, max] (layout units) that fits; the minimum when none does.
        // Fitting only gets harder as the size grows, so a binary search finds it.
        int low = lo, high = hi, best = lo;
        // With limits 10 and 40 and 24 as the largest size that fits, it tries 25 (too big), 17,
        // 21, 23 and 24, then low passes high and best is 24. If no trial fits, best keeps its
        // start value lo.
        while (low <= high) {
            const int mid = low + (high - low) / 2;
            if (fits(layOut(mid))) {
                best = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        result.sizeUsed = best;
        // The last size tried may be one that did not fit, so the chosen size is laid out once
        // more.
        layout = layOut(best);
    }
    result.width = layout.width;
    result.height = layout.height;
    if (!draw) return result;

    const text::RenderedText rendered = text::Rasterize(fonts, sprites, layout, settings.face,
                                                        text::TextMaterial{}, Color{1, 1, 1, 1});
    // The measured size stands even when the raster is empty; only the image stays null.
    if (rendered.image.Empty()) return result;
    auto image =
        std::make_shared<Image>(rendered.image.width, rendered.image.height, PixelFormat::RGBA32);
    // A flat copy: image->Bytes() has to hold at least as many elements as the rasteriser's pixel
    // buffer.
    std::copy(rendered.image.pixels.begin(), rendered.image.pixels.end(), image->Bytes().begin());
    result.image = std::move(image);
    result.offset = rendered.offset;
    return result;
}

}  // namespace engine::uitext
