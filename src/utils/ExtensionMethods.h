// Extension-style helpers: the number and vector operations of MathUtils under
// their extension names, collection helpers, and enumeration flags.
//
// Collection helpers take the container by reference and return it, so calls
// chain. Enumeration helpers need the enumeration's values listed once:
//
//   template <> struct ZUM::Utils::EnumValues<Layers> {
//       static constexpr std::array values{Layers::None, Layers::Ui, Layers::World};
//   };
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

#include "engine/core/Assert.h"
#include "utils/MathUtils.h"
#include "utils/ZumRandom.h"

namespace ZUM::Utils {

/// Every value of enumeration E, in declaration order. Specialise it for each
/// enumeration used with GetFlags / GetFlagsWithoutNone.
template <class E>
struct EnumValues;

namespace ExtensionMethods {

using MathUtils::CeilToInt;
using MathUtils::FloorToInt;
using MathUtils::GetOrthographicBounds;
using MathUtils::GetRandomNormalizedVector2;
using MathUtils::IsAlmostEqual;
using MathUtils::IsInRange;
using MathUtils::Lerp;
using MathUtils::mod;
using MathUtils::RandomSign;
using MathUtils::Round2dec;
using MathUtils::Round6dec;
using MathUtils::RoundToInt;
using MathUtils::ScreenToWorldPosition;
using MathUtils::ToGuiString;

constexpr engine::Vec3 SetX(engine::Vec3 v, float x) {
    return MathUtils::UpdateVec3X(v, x);
}
constexpr engine::Vec3 SetY(engine::Vec3 v, float y) {
    return MathUtils::UpdateVec3Y(v, y);
}
constexpr engine::Vec3 SetZ(engine::Vec3 v, float z) {
    return MathUtils::UpdateVec3Z(v, z);
}
constexpr engine::Vec2 SetX(engine::Vec2 v, float x) {
    return MathUtils::UpdateVec2X(v, x);
}
constexpr engine::Vec2 SetY(engine::Vec2 v, float y) {
    return MathUtils::UpdateVec2Y(v, y);
}
inline engine::Vec2 Rotate(engine::Vec2 v, float degrees) {
    return MathUtils::RotateVector2(v, degrees);
}

/// Calls callback(item) for each item in order; returns the sequence.
template <class Seq, class F>
requires std::invocable<F&, decltype(*std::begin(std::declval<Seq&>()))> Seq& ForEach(
    Seq& sequence, F&& callback) {
    for (auto& item : sequence) std::invoke(callback, item);
    return sequence;
}

/// Calls callback(item, index) for each item in order, index from 0; returns the sequence.
template <class Seq, class F>
requires std::invocable<F&, decltype(*std::begin(std::declval<Seq&>())), std::size_t> Seq& ForEach(
    Seq& sequence, F&& callback) {
    std::size_t index = 0;
    for (auto& item : sequence) std::invoke(callback, item, index++);
    return sequence;
}

/// A uniformly chosen element, or T{} (the empty value) for an empty list.
template <class T>
T GetRandomElement(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(ZumRandom::Range(0, static_cast<int>(list.size())))];
}

/// Inserts `item` before position `index` (0..size); returns the list.
template <class T, class U>
std::vector<T>& AddAt(std::vector<T>& list, std::size_t index, U&& item) {
    VANTLE_CHECK_OR_RETURN(index <= list.size(), "AddAt: index past the end of the list", list);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::forward<U>(item));
    return list;
}

/// Inserts `items` in order before position `index` (0..size); returns the list.
template <class T, class Range>
std::vector<T>& AddRangeAt(std::vector<T>& list, std::size_t index, const Range& items) {
    VANTLE_CHECK_OR_RETURN(index <= list.size(), "AddRangeAt: index past the end of the list",
                           list);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::begin(items),
                std::end(items));
    return list;
}

/// Removes the first occurrence of each of `items` (missing ones are ignored); returns the list.
template <class T, class Range>
std::vector<T>& Remove(std::vector<T>& list, const Range& items) {
    for (const auto& item : items) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
    }
    return list;
}

/// The integer value of an enumeration value.
template <class E>
requires std::is_enum_v<E>
constexpr int IntValue(E e) {
    return static_cast<int>(e);
}

/// Every value of E's list that `e` contains as a flag ((e & v) == v), in list order.
/// The zero value, when E has one, is always included.
template <class E>
requires std::is_enum_v<E> std::vector<E> GetFlags(E e) {
    using U = std::underlying_type_t<E>;
    std::vector<E> out;
    for (E v : EnumValues<E>::values)
        if ((static_cast<U>(e) & static_cast<U>(v)) == static_cast<U>(v)) out.push_back(v);
    return out;
}

/// GetFlags limited to values greater than 0.
template <class E>
requires std::is_enum_v<E> std::vector<E> GetFlagsWithoutNone(E e) {
    using U = std::underlying_type_t<E>;
    std::vector<E> out = GetFlags(e);
    std::erase_if(out, [](E v) { return !(static_cast<U>(v) > U{0}); });
    return out;
}

}  // namespace ExtensionMethods
}  // namespace ZUM::Utils
