// Random draws over the engine's one seedable random source
// (engine::Engine::Current()->Rng()), so a seed replays every draw; and random
// points inside shapes and polygons with the geometry tests they use.
//
// An engine must exist while these are called.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace ZUM::Utils {

/// An axis-aligned box given by its centre and half-sizes.
struct AreaBounds {
    engine::Vec2 center;
    engine::Vec2 extents;
};

/// A 2D shape that random points can be drawn in: its bounding box and a containment test.
class Area2D {
  public:
    virtual ~Area2D() = default;
    virtual AreaBounds Bounds() const = 0;
    virtual bool Contains(engine::Vec2 point) const = 0;
};

namespace ZumRandom {

/// Uniform in [min, max].
float Range(float min, float max);
/// Uniform in [min, max): max is excluded (min when max <= min).
int Range(int min, int max);
/// Uniform in [0, 1].
float Value();
/// chance >= Value(): a chance of 1 always passes; 0 passes only on a draw of exactly 0.
bool CheckValue(float chance);

/// A point drawn uniformly in the shape's bounding box until the shape contains it, at most
/// six draws; after the sixth the last point is returned even when outside. z is 0.
engine::Vec3 RandomPointInArea(const Area2D& shape);
engine::Vec3 RandomPointInArea(const AreaBounds& bounds,
                               const std::function<bool(engine::Vec2)>& contains);

/// A point in a random triangle of three different vertices, retried until it lies inside
/// the polygon (at most six triangles from attempt 0). Fewer than 3 vertices: (0, 0).
engine::Vec2 RandomPointInArea(const std::vector<engine::Vec2>& polygon, int attempt = 0);

/// Even-odd test; a point on an edge is inside. Fewer than 3 vertices: false.
bool IsInside(const std::vector<engine::Vec2>& polygon, engine::Vec2 point);

/// Orientation of the ordered triple: 0 collinear, 1 positive, 2 negative
/// (sign of (q.y − p.y)(r.x − q.x) − (q.x − p.x)(r.y − q.y)).
int Orientation(engine::Vec2 p, engine::Vec2 q, engine::Vec2 r);
/// q lies within the bounding box of p and r.
bool OnSegment(engine::Vec2 p, engine::Vec2 q, engine::Vec2 r);
/// Segments p1q1 and p2q2 meet (touching and overlapping count).
bool DoIntersect(engine::Vec2 p1, engine::Vec2 q1, engine::Vec2 p2, engine::Vec2 q2);

}  // namespace ZumRandom
}  // namespace ZUM::Utils
