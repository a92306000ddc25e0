/*
 * Places runs in lines for one font size, and repeats that at several sizes when best fit is on.
 * Break has Tokenize cut the runs into words and sprites with measured widths, collects tokens
 * until the next one would pass the box, and has BuildLine merge each line's tokens into placed
 * runs. LayOut picks the size, then adds the alignment and rounds positions to whole pixels.
 * Tokens point into the caller's runs, while placed runs hold copies, so a result outlives both.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/FontLibrary.h"
#include "engine/text/InlineSprites.h"

namespace engine::text {

namespace {

// Sprites stand one em tall and sit a little below the baseline, like a capital with a descender.
constexpr float SPRITE_EM = 1.0f;
// A share of the sprite's height: at size 40 an icon is 40 high and reaches 6 pixels below the
// baseline.
constexpr float SPRITE_BELOW_BASELINE = 0.15f;

struct Token {
    const RichRun* run = nullptr;  // nullptr: a line break
    std::string text;              // a word with the spaces after it
    float width = 0;               // without the trailing spaces
    float advance = 0;             // with them
    float spriteWidth = 0;
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// Cuts text so that a word takes the spaces after it: "ab  cd" gives "ab  " and "cd". Spaces at
// the start of a run form a token whose word is empty. The tokens keep pointers into runs, which
// must stay alive and unchanged while they are used.
std::vector<Token> Tokenize(FontLibrary& fonts, InlineSprites& sprites, const std::string& face,
                            int size, const std::vector<RichRun>& runs) {
    std::vector<Token> tokens;
    for (const RichRun& run : runs) {
        if (run.kind == RichRun::Kind::LineBreak) {
            tokens.push_back({});
            continue;
        }
        if (run.kind == RichRun::Kind::Sprite) {
            const Bitmap* cell = sprites.Cell(run.sheet, run.index);
            // A missing or empty cell is dropped and takes no room. Otherwise the width keeps the
            // cell's proportions: 32 by 16 at size 20 gives 40.
            if (!cell || cell->Empty()) continue;
            const float h = static_cast<float>(size) * SPRITE_EM;
            const float w = h * static_cast<float>(cell->width) / static_cast<float>(cell->height);
            tokens.push_back({&run, {}, w, w, w});
            continue;
        }
        const std::string& s = run.text;
        std::size_t i = 0;
        while (i < s.size()) {
            std::size_t wordEnd = i;
            while (wordEnd < s.size() && !IsSpace(s[wordEnd])) ++wordEnd;
            std::size_t end = wordEnd;
            while (end < s.size() && IsSpace(s[end])) ++end;
            Token t{&run, s.substr(i, end - i), 0, 0, 0};
            t.width = static_cast<float>(fonts.MeasureWidth(face, size, s.substr(i, wordEnd - i)));
            t.advance = static_cast<float>(fonts.MeasureWidth(face, size, t.text));
            tokens.push_back(std::move(t));
            i = end;
        }
    }
    return tokens;
}

struct Line {
    std::vector<PlacedRun> runs;
    float width = 0;
};

std::string TrimRight(std::string s) {
    while (!s.empty() && IsSpace(s.back())) s.pop_back();
    return s;
}

// Merges a line's tokens into runs of one colour, measured whole (so kerning inside a run holds).
Line BuildLine(FontLibrary& fonts, const std::string& face, int size,
               const std::vector<const Token*>& tokens) {
    Line line;
    for (const Token* t : tokens) {
        if (t->run->kind == RichRun::Kind::Sprite) {
            PlacedRun p;
            p.kind = RichRun::Kind::Sprite;
            p.sheet = t->run->sheet;
            p.index = t->run->index;
            p.color = t->run->color;
            p.width = t->spriteWidth;
            line.runs.push_back(std::move(p));
            continue;
        }
        if (!line.runs.empty() && line.runs.back().kind == RichRun::Kind::Text &&
            line.runs.back().color == t->run->color)
            line.runs.back().text += t->text;
        else {
            PlacedRun p;
            p.text = t->text;
            p.color = t->run->color;
            line.runs.push_back(std::move(p));
        }
    }
    // Trimmed before measuring, so spaces at the line's end count neither in its width nor in its
    // alignment.
    if (!line.runs.empty() && line.runs.back().kind == RichRun::Kind::Text)
        line.runs.back().text = TrimRight(line.runs.back().text);
    float x = 0;
    for (PlacedRun& p : line.runs) {
        if (p.kind == RichRun::Kind::Text)
            p.width = static_cast<float>(fonts.MeasureWidth(face, size, p.text));
        p.x = x;
        x += p.width;
    }
    line.width = x;
    return line;
}

struct Lines {
    std::vector<Line> lines;
    float width = 0;
    FontMetrics metrics;
    float lineHeight = 0;
    float height = 0;
};

// Gives at least one line even for no runs, since the last flush is unconditional. Two line breaks
// in a row leave an empty line between them.
Lines Break(FontLibrary& fonts, InlineSprites& sprites, const std::vector<RichRun>& runs,
            const std::string& face, int size, float boxWidth, bool wrap, float lineSpacing) {
    Lines out;
    out.metrics = fonts.Metrics(face, size).value_or(FontMetrics{});
    std::vector<Token> tokens = Tokenize(fonts, sprites, face, size, runs);
    std::vector<const Token*> current;
    float currentWidth = 0;  // advance so far
    auto flush = [&] {
        out.lines.push_back(BuildLine(fonts, face, size, current));
        current.clear();
        currentWidth = 0;
    };
    for (const Token& t : tokens) {
        if (!t.run) {
            flush();
            continue;
        }
        // The first token of a line is taken whatever its width, so a word wider than the box is
        // neither cut nor preceded by an empty line.
        if (wrap && boxWidth > 0 && !current.empty()) {
            // The words' widths only add up to about the line's (kerning and rounding across
            // words make it a few pixels either way), so the line is measured whole, as it
            // will be drawn; the sum of advances only rules out the clear cases.
            const float estimate = currentWidth + t.width;
            // With a box of 200, an estimate over 220 breaks and one up to 180 stays, both without
            // measuring; in between, a trial line decides. The estimate leaves out the new word's
            // trailing spaces, as BuildLine would trim them.
            bool breaks = estimate > 1.1f * boxWidth;
            if (!breaks && estimate > 0.9f * boxWidth) {
                std::vector<const Token*> candidate = current;
                candidate.push_back(&t);
                breaks = BuildLine(fonts, face, size, candidate).width > boxWidth;
            }
            if (breaks) flush();
        }
        current.push_back(&t);
        currentWidth += t.advance;
    }
    flush();
    for (const Line& l : out.lines) out.width = std::max(out.width, l.width);
    out.lineHeight = static_cast<float>(out.metrics.lineSkip) * lineSpacing;
    // The last line counts by the font's height, not its skip: 3 lines with a line height of 60
    // and a font height of 38 give 158. There is at least one line, so the unsigned subtraction
    // can't wrap.
    out.height = static_cast<float>(out.lines.size() - 1) * out.lineHeight +
                 static_cast<float>(out.metrics.height);
    return out;
}

// A side of 0 sets no limit; the 0.01 absorbs float rounding in the sums.
bool Fits(const Lines& l, const TextLayoutSettings& s) {
    if (s.boxWidth > 0 && l.width > s.boxWidth + 0.01f) return false;
    if (s.boxHeight > 0 && l.height > s.boxHeight + 0.01f) return false;
    return true;
}

// Rounds halves away from zero before limiting: 12.5 gives 13 and 0.3 gives 1.
int ClampSize(float v) {
    return std::clamp(static_cast<int>(std::lround(v)), 1, 2000);
}

}  // namespace

TextLayoutResult LayOut(FontLibrary& fonts, InlineSprites& sprites,
                        const std::vector<RichRun>& runs, const TextLayoutSettings& settings) {
    const std::string face = settings.face.empty() ? FontLibrary::DEFAULT_FACE : settings.face;
    int size = ClampSize(settings.fontSize);
    auto breakAt = [&](int s) {
        return Break(fonts, sprites, runs, face, s, settings.boxWidth, settings.wordWrap,
                     settings.lineSpacing);
    };
    Lines lines;
    if (settings.autoSize) {
        int lo = ClampSize(settings.fontSizeMin);
        // A maximum below the minimum is raised to it, which leaves one size to try.
        int hi = std::max(lo, ClampSize(settings.fontSizeMax));
        Lines best = breakAt(lo);
        int bestSize = lo;
        if (Fits(best, settings)) {
            while (lo < hi) {  // invariant: lo fits
                // Rounding up makes the search end: with lo 10 and hi 11, rounding down would try
                // 10 again and again. From 10 to 72 the first try is 41, then 57 if that fits or
                // 25 if not.
                int mid = lo + (hi - lo + 1) / 2;
                Lines trial = breakAt(mid);
                if (Fits(trial, settings)) {
                    lo = mid;
                    best = std::move(trial);
                    bestSize = mid;
                } else {
                    hi = mid - 1;
                }
            }
        }
        size = bestSize;
        lines = std::move(best);
    } else {
        lines = breakAt(size);
    }

    TextLayoutResult result;
    result.fontSizeUsed = size;
    result.width = lines.width;
    result.height = lines.height;
    result.lineCount = static_cast<int>(lines.lines.size());
    result.ascent = static_cast<float>(lines.metrics.ascent);
    result.lineHeight = lines.lineHeight;
    const float boxW = settings.boxWidth > 0 ? settings.boxWidth : lines.width;
    const float boxH = settings.boxHeight > 0 ? settings.boxHeight : lines.height;
    float top = 0;
    // Goes negative when the text is higher than the box: 80 in a box of 50 starts at -15 and
    // sticks out evenly at both ends.
    if (settings.vertical == VerticalAlignment::Middle) top = (boxH - lines.height) * 0.5f;
    if (settings.vertical == VerticalAlignment::Bottom) top = boxH - lines.height;
    const float spriteH = static_cast<float>(size) * SPRITE_EM;
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        Line& line = lines.lines[i];
        float left = 0;
        if (settings.horizontal == HorizontalAlignment::Center) left = (boxW - line.width) * 0.5f;
        if (settings.horizontal == HorizontalAlignment::Right) left = boxW - line.width;
        const float lineTop = top + static_cast<float>(i) * lines.lineHeight;
        const float baseline = lineTop + result.ascent;
        for (PlacedRun& p : line.runs) {
            // Rounded after the offset is added, since centring can give halves; Rasterize later
            // casts these positions to int.
            p.x = std::round(p.x + left);
            if (p.kind == RichRun::Kind::Sprite) {
                p.height = spriteH;
                p.top = std::round(baseline + spriteH * SPRITE_BELOW_BASELINE - spriteH);
            } else {
                p.top = std::round(lineTop);
            }
            result.runs.push_back(std::move(p));
        }
    }
    return result;
}

// A box width of 0 also switches off wrapping in Break, so only line breaks in the runs start new
// lines. With autoSize off, fontSize is the size used.
PreferredSize Preferred(FontLibrary& fonts, InlineSprites& sprites,
                        const std::vector<RichRun>& runs, const TextLayoutSettings& settings) {
    TextLayoutSettings unbounded = settings;
    unbounded.boxWidth = 0;
    unbounded.boxHeight = 0;
    unbounded.autoSize = false;
    TextLayoutResult r = LayOut(fonts, sprites, runs, unbounded);
    return {r.width, r.height};
}

}  // namespace engine::text
