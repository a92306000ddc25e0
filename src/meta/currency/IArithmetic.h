// IArithmetic<T>: three operations on a value type, for generic reward maths.
// IntArithmetic and FloatArithmetic are stateless calculators; the game itself
// does not call them.
#pragma once

#include <cstdint>

#include "utils/Saturating.h"

namespace ZUM {

template <class T>
class IArithmetic {
  public:
    virtual ~IArithmetic() = default;
    virtual T Add(T a, T b) const = 0;
    virtual T Multiply(T a, std::int32_t b) const = 0;
    virtual T Multiply(T a, T b) const = 0;
};

/// For int32 the two multiplications are one operation.
template <>
class IArithmetic<std::int32_t> {
  public:
    virtual ~IArithmetic() = default;
    virtual std::int32_t Add(std::int32_t a, std::int32_t b) const = 0;
    virtual std::int32_t Multiply(std::int32_t a, std::int32_t b) const = 0;
};

class IntArithmetic final : public IArithmetic<std::int32_t> {
  public:
    /// Both stop at the int32 limits.
    std::int32_t Add(std::int32_t a, std::int32_t b) const override { return SaturatingAdd(a, b); }
    std::int32_t Multiply(std::int32_t a, std::int32_t b) const override {
        return SaturatingMultiply(a, b);
    }
};

/// Multiplying by an int32 converts the integer to float.
class FloatArithmetic final : public IArithmetic<float> {
  public:
    float Add(float a, float b) const override { return a + b; }
    float Multiply(float a, std::int32_t b) const override { return a * static_cast<float>(b); }
    float Multiply(float a, float b) const override { return a * b; }
};

}  // namespace ZUM
