// Which triangle lists AsAxisRects takes for upright rectangle copies, and the
// source and destination rectangles it gives them.
#include "engine/render/AxisRects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr SDL_Color WHITE{255, 255, 255, 255};

// Fills SDL_Vertex in its member order: position, colour, texture coordinate. Colour comes last as
// a parameter so that most vertices can leave it out.
SDL_Vertex V(float x, float y, float u, float v, SDL_Color c = WHITE) {
    return {{x, y}, c, {u, v}};
}

// A 64 x 32 texture's left half drawn at (10, 20), 64 x 64: corners bottom left,
// bottom right, top right, top left in output pixels (y down), as UiImage gives them.
std::vector<SDL_Vertex> Quad() {
    // On the 64 x 32 texture, u from 0 to 0.5 gives 32 texels across and v from 0 to 1 gives 32
    // down. The expected source is therefore {0, 0, 32, 32} and the destination {10, 20, 64, 64}.
    return {V(10, 84, 0, 1), V(74, 84, 0.5f, 1), V(74, 20, 0.5f, 0), V(10, 20, 0, 0)};
}

// Two triangles that share the diagonal from bottom left to top right, corners 0 and 2.
const std::vector<int> QUAD_INDICES = {0, 1, 2, 0, 2, 3};

// destination counts only when taken is true, and source and flip only when the case is also
// textured, so the refused cases leave them empty.
struct RectCase {
    std::string name;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    bool textured;
    bool taken;
    SDL_FRect destination;
    SDL_Rect source;
    int flip;
};

class AxisRectsCases : public testing::TestWithParam<RectCase> {};

TEST_P(AxisRectsCases, TakesUprightStraightQuadsOnly) {
    const RectCase& c = GetParam();
    std::vector<AxisRect> rects;
    const bool taken =
        AsAxisRects(c.vertices, c.indices, c.textured ? 64 : 0, c.textured ? 32 : 0, rects);
    ASSERT_EQ(taken, c.taken);
    // After a refusal only the return value is checked, not what the list then holds.
    if (!c.taken) return;
    ASSERT_EQ(rects.size(), 1u);
    const AxisRect& r = rects[0];
    EXPECT_FLOAT_EQ(r.destination.x, c.destination.x);
    EXPECT_FLOAT_EQ(r.destination.y, c.destination.y);
    EXPECT_FLOAT_EQ(r.destination.w, c.destination.w);
    EXPECT_FLOAT_EQ(r.destination.h, c.destination.h);
    if (c.textured) {
        EXPECT_EQ(r.source.x, c.source.x);
        EXPECT_EQ(r.source.y, c.source.y);
        EXPECT_EQ(r.source.w, c.source.w);
        EXPECT_EQ(r.source.h, c.source.h);
        EXPECT_EQ(static_cast<int>(r.flip), c.flip);
    }
}

// Takes the vertices by value, so calls can be nested to change two corners, as the case with the
// source between texels does.
std::vector<SDL_Vertex> Changed(std::vector<SDL_Vertex> v, int i, SDL_Vertex to) {
    v[static_cast<std::size_t>(i)] = to;
    return v;
}

std::vector<SDL_Vertex> MirroredX() {
    auto v = Quad();
    // Subtracting from 0.5, not from 1, swaps the two edges within the left half. The source
    // rectangle stays the same and only the flip differs; 1 - u would pick the right half.
    for (auto& p : v) p.tex_coord.x = 0.5f - p.tex_coord.x;
    return v;
}

std::vector<SDL_Vertex> MirroredY() {
    auto v = Quad();
    for (auto& p : v) p.tex_coord.y = 1 - p.tex_coord.y;
    return v;
}

// Moves all four corners alike, so any change in the expected size could come only from rounding.
std::vector<SDL_Vertex> Offset(float dx, float dy) {
    auto v = Quad();
    for (auto& p : v) {
        p.position.x += dx;
        p.position.y += dy;
    }
    return v;
}

// Pixel centres lie at .5. A left edge at 10.5 still takes in pixel 10, while 10.75 is past that
// centre and starts at 11; the right edge moves from 74 to 74.75 and becomes 75, so the width
// stays 64. The source between texels ends at 0.51 x 64 = 32.64, which is no whole texel. The
// badly paired triangles share the edge 1-2 instead of the diagonal and do not cover the
// rectangle, and index 7 is beyond the four vertices.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisRectsCases,
    testing::Values(
        RectCase{"upright", Quad(), QUAD_INDICES, true, true, {10, 20, 64, 64}, {0, 0, 32, 32}, 0},
        RectCase{"mirrored_across",
                 MirroredX(),
                 QUAD_INDICES,
                 true,
                 true,
                 {10, 20, 64, 64},
                 {0, 0, 32, 32},
                 SDL_FLIP_HORIZONTAL},
        RectCase{"upside_down",
                 MirroredY(),
                 QUAD_INDICES,
                 true,
                 true,
                 {10, 20, 64, 64},
                 {0, 0, 32, 32},
                 SDL_FLIP_VERTICAL},
        // Half-pixel edges land on the pixels whose centres the triangles cover.
        RectCase{"fractional_edges",
                 Offset(0.5f, 0.25f),
                 QUAD_INDICES,
                 true,
                 true,
                 {10, 20, 64, 64},
                 {0, 0, 32, 32},
                 0},
        RectCase{"fractional_edges_past_a_half",
                 Offset(0.75f, 0.6f),
                 QUAD_INDICES,
                 true,
                 true,
                 {11, 21, 64, 64},
                 {0, 0, 32, 32},
                 0},
        RectCase{"untextured_fill", Quad(), QUAD_INDICES, false, true, {10, 20, 64, 64}, {}, 0},
        RectCase{"turned",
                 {V(10, 84, 0, 1), V(74, 80, 0.5f, 1), V(78, 16, 0.5f, 0), V(14, 20, 0, 0)},
                 QUAD_INDICES,
                 true,
                 false,
                 {},
                 {},
                 0},
        // Texture turned a quarter inside an upright rectangle: u runs down, v across.
        RectCase{"texture_turned_inside",
                 {V(10, 84, 0, 0), V(74, 84, 0, 1), V(74, 20, 0.5f, 1), V(10, 20, 0.5f, 0)},
                 QUAD_INDICES,
                 true,
                 false,
                 {},
                 {},
                 0},
        RectCase{"colour_differs_at_a_corner",
                 Changed(Quad(), 2, V(74, 20, 0.5f, 0, {255, 0, 0, 255})),
                 QUAD_INDICES,
                 true,
                 false,
                 {},
                 {},
                 0},
        RectCase{"source_between_texels",
                 Changed(Changed(Quad(), 1, V(74, 84, 0.51f, 1)), 2, V(74, 20, 0.51f, 0)),
                 QUAD_INDICES,
                 true,
                 false,
                 {},
                 {},
                 0},
        RectCase{
            "triangles_not_paired_as_a_quad", Quad(), {0, 1, 2, 1, 2, 3}, true, false, {}, {}, 0},
        RectCase{"index_out_of_range", Quad(), {0, 1, 2, 0, 2, 7}, true, false, {}, {}, 0},
        RectCase{"a_lone_triangle", Quad(), {0, 1, 2}, true, false, {}, {}, 0}),
    [](const testing::TestParamInfo<RectCase>& c) { return c.param.name; });

// A nine-sliced panel: 16 corners, nine cells of two triangles each.
TEST(AxisRects, TakesEveryCellOfASlicedPanelAndLeavesOutCellsOfNoArea) {
    const float xs[4] = {0, 8, 8, 40};  // the middle column has no width
    // Rows run from the bottom up, as y points down in output pixels: row 0 is at y 40 and row 3
    // at y 0.
    const float ys[4] = {40, 32, 8, 0};
    const float us[4] = {0, 0.125f, 0.875f, 1};
    const float vs[4] = {1, 0.75f, 0.25f, 0};
    std::vector<SDL_Vertex> v;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) v.push_back(V(xs[col], ys[row], us[col], vs[row]));
    std::vector<int> indices;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Vertices are stored row by row, four to a row, so the corner above is four further
            // on. Row 2, column 2 gives bl 10, br 11, tl 14 and tr 15.
            const int bl = row * 4 + col, br = bl + 1, tl = bl + 4, tr = tl + 1;
            // The same corner order as QUAD_INDICES, the pairing that the function accepts as a
            // quad.
            for (int i : {bl, br, tr, bl, tr, tl}) indices.push_back(i);
        }
    std::vector<AxisRect> rects;
    ASSERT_TRUE(AsAxisRects(v, indices, 64, 32, rects));
    // Nine cells less the three of the middle column, whose left and right edges are both at x 8.
    // An empty cell is left out without the whole list being refused.
    ASSERT_EQ(rects.size(), 6u);
    // The top-right corner cell: output x 8..40, y 0..8; texels 56..64 across, 0..8 down.
    const AxisRect& corner = rects.back();
    // The last rectangle is the last cell pushed, so the output keeps the order of the indices.
    // Across, u from 0.875 to 1 of 64 texels is 56 to 64; down, v from 0 to 0.25 of 32 is 0 to 8.
    EXPECT_FLOAT_EQ(corner.destination.x, 8);
    EXPECT_FLOAT_EQ(corner.destination.y, 0);
    EXPECT_FLOAT_EQ(corner.destination.w, 32);
    EXPECT_FLOAT_EQ(corner.destination.h, 8);
    EXPECT_EQ(corner.source.x, 56);
    EXPECT_EQ(corner.source.y, 0);
    EXPECT_EQ(corner.source.w, 8);
    EXPECT_EQ(corner.source.h, 8);
}

}  // namespace
}  // namespace engine
