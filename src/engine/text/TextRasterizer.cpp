/*
 * Draws a finished layout into one bitmap sized to hold its runs and their effects. Rasterize
 * first works out the extent from the same outline, thickening and offset values that the passes
 * then use, so a change to one side needs the other. The passes go back to front: underlay,
 * outline, then faces and sprites. The returned offset is the layout position of the image's top
 * left pixel. The face must be the one the layout was measured with, as the run positions and
 * widths depend on it.
 */
#include "engine/text/TextRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/text/FontLibrary.h"
#include "engine/text/InlineSprites.h"

namespace engine::text {

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Draws a white-coverage (or coloured) bitmap scaled to w x h at (x, y), tinted; nearest-free
// box sampling keeps small icons smooth.
void DrawScaled(Bitmap& dst, const Bitmap& src, float x, float y, float w, float h, Color tint,
                bool silhouette) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const int x1 = static_cast<int>(std::ceil(x + w)), y1 = static_cast<int>(std::ceil(y + h));
    // The next line divides by w and h, so both must be above zero.
    if (w <= 0 || h <= 0 || src.Empty()) return;
    const float sx = static_cast<float>(src.width) / w, sy = static_cast<float>(src.height) / h;
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            // Average the source pixels that this destination pixel covers.
            const float fx0 = (static_cast<float>(px) - x) * sx,
                        fy0 = (static_cast<float>(py) - y) * sy;
            const int ix0 = std::max(0, static_cast<int>(std::floor(fx0)));
            const int iy0 = std::max(0, static_cast<int>(std::floor(fy0)));
            // At least one source column is asked for, even when enlarging. With x at 0, a source
            // 16 wide drawn 4 wide averages columns 4 to 7 for pixel 1; one 8 wide drawn 16 wide
            // reads column 1 alone for pixel 3.
            const int ix1 =
                std::min(src.width, std::max(ix0 + 1, static_cast<int>(std::ceil(fx0 + sx))));
            const int iy1 =
                std::min(src.height, std::max(iy0 + 1, static_cast<int>(std::ceil(fy0 + sy))));
            float r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int iy = iy0; iy < iy1; ++iy)
                for (int ix = ix0; ix < ix1; ++ix) {
                    const std::uint8_t* s = src.At(ix, iy);
                    // Colours are weighted by alpha, so clear pixels lend no colour: opaque red
                    // beside clear white stays pure red (r / a is 1), with a coverage of 1 / 2.
                    const float sa = s[3] / 255.0f;
                    r += s[0] / 255.0f * sa, g += s[1] / 255.0f * sa, b += s[2] / 255.0f * sa,
                        a += sa;
                    ++n;
                }
            if (n == 0 || a <= 0) continue;
            Color c =
                silhouette ? tint : Color{r / a * tint.r, g / a * tint.g, b / a * tint.b, tint.a};
            dst.BlendPixel(px, py, c, a / static_cast<float>(n));
        }
}

void DrawCoverage(Bitmap& dst, const Bitmap& coverage, int x, int y, Color color) {
    for (int sy = 0; sy < coverage.height; ++sy)
        for (int sx = 0; sx < coverage.width; ++sx) {
            // Coverage is read from the alpha byte alone.
            const std::uint8_t a = coverage.At(sx, sy)[3];
            if (a) dst.BlendPixel(x + sx, y + sy, color, a / 255.0f);
        }
}

}  // namespace

// The alpha of color fades every layer; its red, green and blue tint only faces and sprites.
RenderedText Rasterize(FontLibrary& fonts, InlineSprites& sprites, const TextLayoutResult& layout,
                       const std::string& faceName, const TextMaterial& material, Color color) {
    const std::string face = faceName.empty() ? FontLibrary::DEFAULT_FACE : faceName;
    const int size = layout.fontSizeUsed;
    const float fsize = static_cast<float>(size);
    // A wanted outline is at least 1 pixel wide: 0.02 at size 20 is 0.4, which would round to
    // none.
    const int outline =
        material.outlineWidth > 0
            ? std::max(1, static_cast<int>(std::lround(material.outlineWidth * fsize)))
            : 0;
    const bool underlay = material.underlayColor.a > 0;
    const int dilate =
        underlay && material.underlayDilate > 0
            ? std::max(1, static_cast<int>(std::lround(material.underlayDilate * fsize)))
            : 0;
    const float ux = std::round(material.underlayOffset.x * fsize);
    const float uy = std::round(-material.underlayOffset.y * fsize);  // y down here
    const float lineBoxHeight =
        static_cast<float>(fonts.Metrics(face, size).value_or(FontMetrics{}).height);

    // Extent of everything drawn, in layout pixels.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const PlacedRun& r : layout.runs) {
        // LayOut sets a height only on sprites, so text runs take the font's.
        const float h = r.kind == RichRun::Kind::Sprite ? r.height : lineBoxHeight;
        // Glyphs may overhang their advance (italics, wide bearings): allow a little slack.
        const float slack = r.kind == RichRun::Kind::Text ? fsize * 0.2f : 0;
        minX = std::min(minX, r.x - slack), maxX = std::max(maxX, r.x + r.width + slack);
        minY = std::min(minY, r.top), maxY = std::max(maxY, r.top + h);
    }
    RenderedText out;
    if (layout.runs.empty() || maxX <= minX) return out;
    const float reach = static_cast<float>(std::max(outline, dilate));
    minX -= reach, minY -= reach, maxX += reach, maxY += reach;
    // The shifted shadow widens just the side it moves to: a ux of 3 adds 3 to maxX and leaves
    // minX.
    if (underlay) {
        minX = std::min(minX, minX + ux), maxX = std::max(maxX, maxX + ux);
        minY = std::min(minY, minY + uy), maxY = std::max(maxY, maxY + uy);
    }
    // A whole-pixel origin keeps rounded run positions whole once minX and minY are subtracted.
    minX = std::floor(minX) - 1, minY = std::floor(minY) - 1;
    const int width = static_cast<int>(std::ceil(maxX - minX)) + 1;
    const int height = static_cast<int>(std::ceil(maxY - minY)) + 1;
    // Multiplied as long long because the product could overflow int. 8192 by 8192 is just
    // allowed; more pixels than that return before an image is made.
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > 64LL * 1024 * 1024)
        return out;
    out.image = Bitmap(width, height);
    out.offset = {minX, minY};
    const float alpha = color.a;

    // Draws the text runs grown by fat pixels. Each bitmap is placed fat pixels further left and
    // up, so the grown glyphs stay centred on the plain ones.
    auto textPass = [&](int fat, float dx, float dy, auto colorOf) {
        for (const PlacedRun& r : layout.runs) {
            if (r.kind != RichRun::Kind::Text) continue;
            Bitmap coverage = fonts.RenderCoverage(face, size, fat, r.text);
            DrawCoverage(out.image, coverage, static_cast<int>(r.x - minX + dx) - fat,
                         static_cast<int>(r.top - minY + dy) - fat, colorOf(r));
        }
    };
    if (underlay) {
        const Color c{material.underlayColor.r, material.underlayColor.g, material.underlayColor.b,
                      material.underlayColor.a * alpha};
        textPass(dilate, ux, uy, [&](const PlacedRun&) { return c; });
        // Sprites cast a flat shadow in the underlay colour, moved but not thickened.
        for (const PlacedRun& r : layout.runs)
            if (r.kind == RichRun::Kind::Sprite)
                if (const Bitmap* cell = sprites.Cell(r.sheet, r.index))
                    DrawScaled(out.image, *cell, r.x - minX + ux, r.top - minY + uy, r.width,
                               r.height, c, true);
    }
    if (outline > 0) {
        const Color c{material.outlineColor.r, material.outlineColor.g, material.outlineColor.b,
                      material.outlineColor.a * alpha};
        // The outlines of all runs come before any face, so one run's outline can't cover its
        // neighbour's letters.
        textPass(outline, 0, 0, [&](const PlacedRun&) { return c; });
    }
    if (!material.hideFace) {
        // A run without its own colour counts as white, so color passes through. A run of (1, 0.5,
        // 0) with a color of 0.5 grey gives (0.5, 0.25, 0) before faceColor.
        textPass(0, 0, 0, [&](const PlacedRun& r) {
            return Multiply(Multiply(r.color.value_or(Color{1, 1, 1, 1}), color),
                            material.faceColor);
        });
        // Sprites take neither their run's colour nor faceColor.
        for (const PlacedRun& r : layout.runs)
            if (r.kind == RichRun::Kind::Sprite)
                if (const Bitmap* cell = sprites.Cell(r.sheet, r.index))
                    DrawScaled(out.image, *cell, r.x - minX, r.top - minY, r.width, r.height,
                               Color{color.r, color.g, color.b, alpha}, false);
    }
    return out;
}

}  // namespace engine::text
