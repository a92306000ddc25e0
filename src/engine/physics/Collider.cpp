/*
 * Stores the settings of a shape and passes changes on to the world it is attached to. While
 * world_ is null a setter just stores the value, which is read when the shape attaches. Trigger,
 * density, friction and restitution go through ShapeMaterialChanged, geometry through
 * ShapeChanged. The activation hooks attach and detach the shape, and MakePolygon turns corners
 * into the convex hull that the physics library accepts.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Twice the signed area of triangle o, a, b: positive for a left turn, zero when collinear. For
// (0,0), (1,0), (1,1) it is 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Points closer than this are one corner (the physics library welds them the same way).
constexpr float kWeldDistance = 0.0025f;
// Polygons with less area cannot be simulated (their centroid is undefined).
constexpr float kMinArea = 1e-6f;

}  // namespace

float ShapeTransform::RadiusScale() const {
    return std::max(xAxis.Length(), yAxis.Length());
}

Collider::Collider(const Collider& other)
    : Component(other),
      offset_(other.offset_),
      isTrigger_(other.isTrigger_),
      density_(other.density_),
      friction_(other.friction_),
      restitution_(other.restitution_) {}

Collider::~Collider() {
    // The world lists its shapes by raw pointer, so this one must leave the list before its memory
    // goes.
    if (world_) world_->DetachShape(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (world_) world_->ShapeMaterialChanged(*this);
}

void Collider::SetOffset(Vec2 offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    GeometryChanged();
}

void Collider::SetDensity(float density) {
    VANTLE_CHECK_OR_RETURN_VOID(
        std::isfinite(density) && density >= 0,
        "Collider::SetDensity: density must be a finite value of 0 or more");
    density_ = density;
    if (world_) world_->ShapeMaterialChanged(*this);
}

void Collider::SetFriction(float friction) {
    // With 0 as the first argument a NaN also ends up as 0, because the comparison inside std::max
    // fails.
    friction_ = std::max(0.0f, friction);
    if (world_) world_->ShapeMaterialChanged(*this);
}

void Collider::SetRestitution(float restitution) {
    restitution_ = std::max(0.0f, restitution);
    if (world_) world_->ShapeMaterialChanged(*this);
}

void Collider::GeometryChanged() {
    if (world_) world_->ShapeChanged(*this);
}

void Collider::OnActivated() {
    if (world_) return;
    if (PhysicsWorld* world = PhysicsWorld::Of(GetEngine())) world->ShapeActivated(*this);
}

void Collider::OnDeactivated() {
    if (world_) world_->ShapeDeactivated(*this);
}

void Collider::OnDestroyed() {
    if (world_) world_->ShapeDeactivated(*this);
}

bool Collider::MakePolygon(const Vec2* points, int count, ShapeGeometry& out) {
    out.kind = ShapeGeometry::Kind::Polygon;
    out.count = 0;
    if (count < 3) return false;
    // Weld near-duplicates, then take the convex hull (monotone chain, counter-clockwise,
    // collinear corners dropped).
    std::vector<Vec2> unique;
    unique.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Vec2 p = points[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        const bool near = std::any_of(unique.begin(), unique.end(), [&](Vec2 q) {
            return (p - q).Dot(p - q) < kWeldDistance * kWeldDistance;
        });
        if (!near) unique.push_back(p);
    }
    if (unique.size() < 3) return false;
    std::sort(unique.begin(), unique.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Each pass pushes a point at most once, so twice the point count is enough room for both
    // chains.
    std::vector<Vec2> hull(unique.size() * 2);
    std::size_t k = 0;
    for (const Vec2& p : unique) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The upper chain starts at the second-to-last point, as the last is already on the hull. The
    // bound `lower` keeps this pass from popping the finished lower chain.
    for (std::size_t i = unique.size() - 1, lower = k + 1; i-- > 0;) {
        const Vec2 p = unique[i];
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The second pass ends by pushing the starting point again, so the last entry is dropped.
    hull.resize(k - 1);
    if (hull.size() < 3 || hull.size() > static_cast<std::size_t>(kMaxPolygonVertices))
        return false;
    float area = 0;
    // A fan from the first corner sums doubled triangle areas: a unit square gives 1 + 1 = 2,
    // halved below to 1.
    for (std::size_t i = 1; i + 1 < hull.size(); ++i) area += Cross(hull[0], hull[i], hull[i + 1]);
    if (area * 0.5f < kMinArea) return false;
    out.count = static_cast<int>(hull.size());
    std::copy(hull.begin(), hull.end(), out.points.begin());
    return true;
}

}  // namespace engine
