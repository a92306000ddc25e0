// Rounding, comparison and small vector functions. Stateless apart from the
// draws, which use the engine's one random source (through ZumRandom).
// ExtensionMethods offers the same operations under their extension names.
#pragma once

#include <cmath>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace ZUM::Utils::MathUtils {

/// An axis-aligned 3D box: its centre and full size.
struct Bounds {
    engine::Vec3 center;
    engine::Vec3 size;
    constexpr engine::Vec3 Extents() const { return size * 0.5f; }
    constexpr bool operator==(const Bounds&) const = default;
};

/// x rounded to 2 decimals: x × 100 to the nearest integer, ties to the even neighbour
/// (Round2dec(2.345f) == 2.34f, Round2dec(2.355f) == 2.36f).
float Round2dec(float x);
double Round2dec(double x);
/// x rounded to 6 decimals, ties to even.
float Round6dec(float x);
double Round6dec(double x);

/// |x − y| < 0.000001.
constexpr bool IsAlmostEqual(float x, float y) {
    return (x > y ? x - y : y - x) < 0.000001f;
}

/// From a to b, with t clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
}

/// ((x mod n) + n) mod n: never negative for positive n (mod(-1, 5) == 4).
/// n must not be 0 (checked; the result is then 0).
int mod(int x, int n);
float mod(float x, float n);

constexpr engine::Vec3 UpdateVec3X(engine::Vec3 v, float value) {
    return {value, v.y, v.z};
}
constexpr engine::Vec3 UpdateVec3Y(engine::Vec3 v, float value) {
    return {v.x, value, v.z};
}
constexpr engine::Vec3 UpdateVec3Z(engine::Vec3 v, float value) {
    return {v.x, v.y, value};
}
constexpr engine::Vec2 UpdateVec2X(engine::Vec2 v, float value) {
    return {value, v.y};
}
constexpr engine::Vec2 UpdateVec2Y(engine::Vec2 v, float value) {
    return {v.x, value};
}

/// v turned counter-clockwise by `degrees` (a = degrees × 0.017453292).
engine::Vec2 RotateVector2(engine::Vec2 v, float degrees);

/// The world x and y under a screen pixel (origin bottom left, y up) seen by `camera`.
engine::Vec2 ScreenToWorldPosition(engine::Vec2 screenPoint, const engine::Camera& camera);

/// The box the orthographic camera sees: centred on the camera, (screen width / screen
/// height) × 2 × orthographic size wide, 2 × orthographic size high and 200 deep.
Bounds GetOrthographicBounds(const engine::Camera& camera);

/// (√r, √(1 − r)) for r uniform in [0, 1]: a unit vector in the first quadrant.
engine::Vec2 GetRandomNormalizedVector2();

/// +1 or −1 with equal chance.
int RandomSign();

/// minimum ≤ value ≤ maximum.
template <class T>
constexpr bool IsInRange(T value, T minimum, T maximum) {
    return minimum <= value && value <= maximum;
}

/// Nearest integer, ties to even (the platform's float-to-int rounding).
int RoundToInt(float value);
int CeilToInt(float value);
int FloorToInt(float value);

/// One decimal with group separators, en-US style: 1234.56f -> "1,234.6", -0.04f -> "0.0".
/// Ties (exact halves of the stored value) round away from zero. Used by animated counters.
std::string ToGuiString(float value);

}  // namespace ZUM::Utils::MathUtils
