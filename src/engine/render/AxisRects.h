// Recognises triangle lists that only draw upright rectangles, so the scene
// renderer can draw them as rectangle copies and fills instead of triangles.
//
// Most of what the game draws is an upright image (an unturned sprite, a UI
// image, each cell of a nine-sliced panel, a glyph run): two triangles that an
// SDL renderer would rasterise one pixel at a time. SDL's software renderer
// copies rectangles with its blitters instead, several times faster; GPU
// renderers draw either the same way.
//
// A list qualifies when every six indices are one rectangle given as
// (a, b, c, a, c, d) with a, b, c, d going round its corners, its sides
// parallel to the axes, its texture mapped straight onto it (scaled, perhaps
// mirrored, never turned) from a whole-texel source rectangle, and one colour
// on all four corners. Anything else is left to the triangle path.
//
// The scene renderer's own helper (SDL types in and out); nothing outside the
// render folder uses it but its test.
#pragma once

#include <SDL2/SDL.h>

#include <span>
#include <vector>

namespace engine {

struct AxisRect {
    SDL_FRect destination{};  // output pixels, y down: whole pixels, those whose centres
                              // the triangles cover
    SDL_Rect source{};        // texels; unused without a texture
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{};
};

/// Fills `out` with the rectangles the triangles draw and returns true, or returns
/// false when the list does not qualify (see the header). `textureWidth` and
/// `textureHeight` are 0 for untextured triangles. Rectangles of no area are left out.
bool AsAxisRects(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                 int textureWidth, int textureHeight, std::vector<AxisRect>& out);

}  // namespace engine
