#include "engine/render/AxisRects.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPixelSlack = 1e-3f;  // output pixels: shared corners computed alike
constexpr float kTexelSlack = 1e-2f;  // texels: sprite rectangles lie on whole texels

bool Near(float a, float b, float slack) {
    return std::abs(a - b) <= slack;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A texel edge from a texture coordinate, when it lies on a whole texel.
bool WholeTexel(float coordinate, int size, int& texel) {
    const float at = coordinate * static_cast<float>(size);
    const float rounded = std::round(at);
    if (!Near(at, rounded, kTexelSlack)) return false;
    texel = static_cast<int>(rounded);
    return true;
}

// Corners a, b, c, d in order round the rectangle: each side upright or level, in turn.
bool Upright(const SDL_Vertex* q[4]) {
    const auto level = [](const SDL_Vertex& p, const SDL_Vertex& r) {
        return Near(p.position.y, r.position.y, kPixelSlack);
    };
    const auto upright = [](const SDL_Vertex& p, const SDL_Vertex& r) {
        return Near(p.position.x, r.position.x, kPixelSlack);
    };
    const bool levelFirst = level(*q[0], *q[1]) && upright(*q[1], *q[2]) && level(*q[2], *q[3]) &&
                            upright(*q[3], *q[0]);
    const bool uprightFirst = upright(*q[0], *q[1]) && level(*q[1], *q[2]) &&
                              upright(*q[2], *q[3]) && level(*q[3], *q[0]);
    return levelFirst || uprightFirst;
}

bool OneRect(const SDL_Vertex* q[4], int texW, int texH, AxisRect& rect) {
    if (!Upright(q)) return false;
    for (int i = 1; i < 4; ++i)
        if (!SameColor(q[0]->color, q[i]->color)) return false;
    // The corners nearest and furthest from the origin, and what they sample.
    const SDL_Vertex* low = q[0];
    const SDL_Vertex* high = q[0];
    for (int i = 1; i < 4; ++i) {
        if (q[i]->position.x <= low->position.x + kPixelSlack &&
            q[i]->position.y <= low->position.y + kPixelSlack)
            low = q[i];
        if (q[i]->position.x >= high->position.x - kPixelSlack &&
            q[i]->position.y >= high->position.y - kPixelSlack)
            high = q[i];
    }
    rect.color = q[0]->color;
    // The pixels whose centres lie inside, as the triangle rasteriser fills them.
    const auto edge = [](float at) { return std::ceil(at - 0.5f); };
    const float x0 = edge(low->position.x), y0 = edge(low->position.y);
    rect.destination = {x0, y0, edge(high->position.x) - x0, edge(high->position.y) - y0};
    if (texW <= 0 || texH <= 0 || rect.destination.w <= 0 || rect.destination.h <= 0)
        return true;  // nothing to sample (no texture, or no pixel to fill)
    // A straight mapping: texture u changes along x only and v along y only.
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& p = *q[i];
        const SDL_Vertex& sameX = Near(p.position.x, low->position.x, kPixelSlack) ? *low : *high;
        const SDL_Vertex& sameY = Near(p.position.y, low->position.y, kPixelSlack) ? *low : *high;
        if (!Near(p.tex_coord.x, sameX.tex_coord.x, 1e-6f) ||
            !Near(p.tex_coord.y, sameY.tex_coord.y, 1e-6f))
            return false;
    }
    int u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (!WholeTexel(low->tex_coord.x, texW, u0) || !WholeTexel(high->tex_coord.x, texW, u1) ||
        !WholeTexel(low->tex_coord.y, texH, v0) || !WholeTexel(high->tex_coord.y, texH, v1))
        return false;
    int flip = SDL_FLIP_NONE;
    if (u1 < u0) {
        std::swap(u0, u1);
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (v1 < v0) {
        std::swap(v0, v1);
        flip |= SDL_FLIP_VERTICAL;
    }
    rect.source = {u0, v0, u1 - u0, v1 - v0};
    rect.flip = static_cast<SDL_RendererFlip>(flip);
    return true;
}

}  // namespace

bool AsAxisRects(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                 int textureWidth, int textureHeight, std::vector<AxisRect>& out) {
    out.clear();
    if (indices.empty() || indices.size() % 6 != 0) return false;
    const auto count = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i < indices.size(); i += 6) {
        const int* g = indices.data() + i;
        if (g[3] != g[0] || g[4] != g[2]) return false;
        const int corners[4] = {g[0], g[1], g[2], g[5]};
        const SDL_Vertex* q[4];
        for (int k = 0; k < 4; ++k) {
            if (corners[k] < 0 || corners[k] >= count) return false;
            q[k] = &vertices[static_cast<std::size_t>(corners[k])];
        }
        AxisRect rect;
        if (!OneRect(q, textureWidth, textureHeight, rect)) return false;
        if (rect.destination.w > 0 && rect.destination.h > 0 &&
            (textureWidth <= 0 || (rect.source.w > 0 && rect.source.h > 0)))
            out.push_back(rect);  // rectangles that fill no pixel are left out
    }
    return true;
}

}  // namespace engine
