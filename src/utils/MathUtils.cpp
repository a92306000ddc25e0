#include "utils/MathUtils.h"

#include <fmt/format.h>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "utils/ZumRandom.h"

namespace ZUM::Utils::MathUtils {

namespace {

// std::nearbyint rounds ties to even in the default rounding mode, which the engine never changes.
template <class F>
F RoundTo(F x, F scale) {
    return std::nearbyint(x * scale) / scale;
}

// Float to int with the result clamped into int's range (NaN gives 0), so that
// no input is undefined behaviour.
int ClampToInt(float rounded) {
    if (std::isnan(rounded)) return 0;
    if (rounded >= 2147483648.0f) return INT_MAX;
    if (rounded < -2147483648.0f) return INT_MIN;
    return static_cast<int>(rounded);
}

}  // namespace

float Round2dec(float x) {
    return RoundTo(x, 100.0f);
}
double Round2dec(double x) {
    return RoundTo(x, 100.0);
}
float Round6dec(float x) {
    return RoundTo(x, 1000000.0f);
}
double Round6dec(double x) {
    return RoundTo(x, 1000000.0);
}

int mod(int x, int n) {
    VANTLE_CHECK_OR_RETURN(n != 0, "MathUtils::mod: the divisor must not be 0", 0);
    // 64-bit so that neither x % n + n nor INT_MIN % -1 overflows.
    const std::int64_t m = static_cast<std::int64_t>(n);
    return static_cast<int>(((static_cast<std::int64_t>(x) % m) + m) % m);
}

float mod(float x, float n) {
    VANTLE_CHECK_OR_RETURN(n != 0, "MathUtils::mod: the divisor must not be 0", 0);
    return std::fmod(std::fmod(x, n) + n, n);
}

engine::Vec2 RotateVector2(engine::Vec2 v, float degrees) {
    const float a = degrees * 0.017453292f;
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

engine::Vec2 ScreenToWorldPosition(engine::Vec2 screenPoint, const engine::Camera& camera) {
    // Orthographic: every depth gives the same x and y, so the near plane needs no value.
    return camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}).xy();
}

Bounds GetOrthographicBounds(const engine::Camera& camera) {
    const engine::Screen& screen = camera.GetEngine().Service<engine::Screen>();
    const float aspect = screen.height > 0
                             ? static_cast<float>(screen.width) / static_cast<float>(screen.height)
                             : 0.0f;
    const float height = 2 * camera.OrthographicSize();
    return {camera.Object().Position(), {aspect * height, height, 200}};
}

engine::Vec2 GetRandomNormalizedVector2() {
    const float r = ZumRandom::Value();
    return {std::sqrt(r), std::sqrt(1.0f - r)};
}

int RandomSign() {
    return ZumRandom::Range(0, 2) == 0 ? 1 : -1;
}

int RoundToInt(float value) {
    return ClampToInt(std::nearbyint(value));
}
int CeilToInt(float value) {
    return ClampToInt(std::ceil(value));
}
int FloorToInt(float value) {
    return ClampToInt(std::floor(value));
}

std::string ToGuiString(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // A float times 10 is exact in a double, so std::round sees the stored value's true
    // tenths and rounds halves away from zero.
    const double tenths = std::round(static_cast<double>(value) * 10.0);
    std::string digits = fmt::format("{:.0f}", std::fabs(tenths));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    const std::string whole = digits.substr(0, digits.size() - 1);
    std::string out;
    if (tenths < 0) out += '-';  // -0.04 rounds to 0 and shows no sign
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    out += '.';
    out += digits.back();
    return out;
}

}  // namespace ZUM::Utils::MathUtils
