// Integer arithmetic that stops at the type's limits instead of wrapping round:
// amounts a player keeps (coins) never turn negative from a large gain, nor
// huge from a large loss.
#pragma once

#include <limits>
#include <type_traits>

namespace ZUM {

template <class I>
constexpr I SaturatingAdd(I a, I b) {
    static_assert(std::is_integral_v<I>);
    I sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Overflow goes the way of b: up past the maximum or down past the minimum.
    return b > 0 ? std::numeric_limits<I>::max() : std::numeric_limits<I>::min();
}

template <class I>
constexpr I SaturatingMultiply(I a, I b) {
    static_assert(std::is_integral_v<I>);
    I product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<I>::max() : std::numeric_limits<I>::min();
}

}  // namespace ZUM
