#include "utils/ZumRandom.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"

namespace ZUM::Utils::ZumRandom {

namespace {

engine::Random& Rng() {
    engine::Engine* e = engine::Engine::Current();
    VANTLE_CHECK(e != nullptr, "ZumRandom: draws need a running engine (its seeded source)");
    return e->Rng();
}

constexpr int SHAPE_DRAWS = 6;
constexpr int LAST_POLYGON_ATTEMPT = 5;  // "attempt > 4" returns

}  // namespace

float Range(float min, float max) {
    return Rng().Range(min, max);
}
int Range(int min, int max) {
    return Rng().Range(min, max);
}
float Value() {
    return Rng().Value();
}
bool CheckValue(float chance) {
    return chance >= Value();
}

engine::Vec3 RandomPointInArea(const Area2D& shape) {
    return RandomPointInArea(shape.Bounds(), [&](engine::Vec2 p) { return shape.Contains(p); });
}

engine::Vec3 RandomPointInArea(const AreaBounds& bounds,
                               const std::function<bool(engine::Vec2)>& contains) {
    const engine::Vec2 c = bounds.center, e = bounds.extents;
    engine::Vec2 p;
    for (int draw = 0; draw < SHAPE_DRAWS; ++draw) {
        p.x = Range(c.x - e.x, c.x + e.x);
        p.y = Range(c.y - e.y, c.y + e.y);
        if (contains(p)) break;
    }
    return {p.x, p.y, 0};
}

engine::Vec2 RandomPointInArea(const std::vector<engine::Vec2>& polygon, int attempt) {
    if (polygon.size() < 3) return {};
    for (;; ++attempt) {
        std::vector<engine::Vec2> pool = polygon;
        auto draw = [&pool] {
            const auto i = static_cast<std::size_t>(Range(0, static_cast<int>(pool.size())));
            const engine::Vec2 v = pool[i];
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
            return v;
        };
        const engine::Vec2 a = draw(), b = draw(), c = draw();
        float u = Value(), v = Value();
        if (u + v >= 1) {
            u = 1 - u;
            v = 1 - v;
        }
        const engine::Vec2 p = a + (b - a) * u + (c - a) * v;
        if (attempt >= LAST_POLYGON_ATTEMPT || IsInside(polygon, p)) return p;
    }
}

int Orientation(engine::Vec2 p, engine::Vec2 q, engine::Vec2 r) {
    // In doubles, so that points given as floats are judged collinear far more reliably.
    const double value = (static_cast<double>(q.y) - p.y) * (static_cast<double>(r.x) - q.x) -
                         (static_cast<double>(q.x) - p.x) * (static_cast<double>(r.y) - q.y);
    if (value == 0) return 0;
    return value > 0 ? 1 : 2;
}

bool OnSegment(engine::Vec2 p, engine::Vec2 q, engine::Vec2 r) {
    return q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.y <= std::max(p.y, r.y) &&
           q.y >= std::min(p.y, r.y);
}

bool DoIntersect(engine::Vec2 p1, engine::Vec2 q1, engine::Vec2 p2, engine::Vec2 q2) {
    const int o1 = Orientation(p1, q1, p2);
    const int o2 = Orientation(p1, q1, q2);
    const int o3 = Orientation(p2, q2, p1);
    const int o4 = Orientation(p2, q2, q1);
    if (o1 != o2 && o3 != o4) return true;
    if (o1 == 0 && OnSegment(p1, p2, q1)) return true;  // p2 on p1q1
    if (o2 == 0 && OnSegment(p1, q2, q1)) return true;  // q2 on p1q1
    if (o3 == 0 && OnSegment(p2, p1, q2)) return true;  // p1 on p2q2
    if (o4 == 0 && OnSegment(p2, q1, q2)) return true;  // q1 on p2q2
    return false;
}

bool IsInside(const std::vector<engine::Vec2>& polygon, engine::Vec2 point) {
    const std::size_t n = polygon.size();
    if (n < 3) return false;
    // A ray from the point towards +x. An edge the point lies on makes it inside. Crossings
    // are counted half-open in y (an edge counts when exactly one end lies above the ray), so
    // a ray through a vertex counts once and a ray along a horizontal edge not at all; a
    // crossing counts when it lies right of the point.
    int crossings = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const engine::Vec2 a = polygon[i], b = polygon[(i + 1) % n];
        if (Orientation(a, point, b) == 0 && OnSegment(a, point, b)) return true;
        if ((a.y > point.y) == (b.y > point.y)) continue;
        const double t = (static_cast<double>(point.y) - a.y) / (static_cast<double>(b.y) - a.y);
        const double x = a.x + t * (static_cast<double>(b.x) - a.x);
        if (x > point.x) ++crossings;
    }
    return crossings % 2 == 1;
}

}  // namespace ZUM::Utils::ZumRandom
