/*
 * Keeps a queue of timed world positions and builds a triangle strip from it at each draw. OnFrame
 * drops expired points and appends new ones; Draw only reads the queue, and both use the same
 * engine clock, so ages stay comparable.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
Color Mix(Color a, Color b, float t) {
    return a + (b - a) * t;
}
}  // namespace

void TrailRenderer::OnActivated() {
    points_.clear();
}

void TrailRenderer::OnDeactivated() {
    points_.clear();
}

void TrailRenderer::OnFrame() {
    Update(GetEngine().Clock().time);
}

void TrailRenderer::Update(double now) {
    // Expiry comes before the emitting test, so a trail that has stopped emitting still empties.
    while (!points_.empty() && now - points_.front().time > static_cast<double>(time_))
        points_.pop_front();
    if (!emitting_ || time_ <= 0) return;
    const Vec2 here = Object().Position().xy();
    if (points_.empty() || (here - points_.back().position).Length() >= minVertexDistance_)
        points_.push_back({here, now});
}

void TrailRenderer::Draw(DrawContext& context, const CameraView& view) {
    if (time_ <= 0 || points_.empty()) return;
    const double now = GetEngine().Clock().time;
    struct Node {
        Vec2 position;
        float age;
    };
    std::vector<Node> nodes;
    nodes.reserve(points_.size() + 1);
    for (const Point& p : points_) nodes.push_back({p.position, static_cast<float>(now - p.time)});
    if (emitting_) {
        const Vec2 head = Object().Position().xy();
        if ((head - nodes.back().position).Length() > 1e-4f) nodes.push_back({head, 0});
    }
    if (nodes.size() < 2) return;

    vertices_.clear();
    indices_.clear();
    const float ppu = view.PixelsPerUnit();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // The direction spans both neighbours, so adjoining segments share one averaged edge at a
        // bend; an end node uses its single neighbour.
        const Vec2 prev = nodes[i > 0 ? i - 1 : i].position;
        const Vec2 next = nodes[i + 1 < nodes.size() ? i + 1 : i].position;
        const Vec2 dir = (view.WorldToPixel(next) - view.WorldToPixel(prev)).Normalized();
        const Vec2 normal{-dir.y, dir.x};
        const float t = std::clamp(nodes[i].age / time_, 0.0f, 1.0f);
        // With widths 0.3 and 0, a point halfway through its life at 100 pixels per unit gives 0.5
        // * 0.15 * 100 = 7.5 pixels each side.
        const float half = 0.5f * (startWidth_ + (endWidth_ - startWidth_) * t) * ppu;
        const Color color = Mix(startColor_, endColor_, t);
        const Vec2 c = view.WorldToPixel(nodes[i].position);
        vertices_.push_back({c + normal * half, color, {0, 0}});
        vertices_.push_back({c - normal * half, color, {0, 0}});
        if (i > 0) {
            // Node i owns vertices 2i and 2i + 1, so i = 2 gives b = 2 and triangles 2,3,4 and
            // 3,5,4.
            const int b = static_cast<int>(2 * (i - 1));
            for (int k : {b, b + 1, b + 2, b + 1, b + 3, b + 2}) indices_.push_back(k);
        }
    }
    context.DrawTriangles(static_cast<const Image*>(nullptr), vertices_, indices_);
}

}  // namespace engine
