// The engine's one seedable random source. Distributions are our own (not the
// standard library's, whose results differ between implementations), so a seed
// gives the same sequence on every platform.
#pragma once

#include <cstdint>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t NextU64();
    /// Uniform in [0, 1] (both ends reachable).
    float Value();
    /// Uniform float in [min, max].
    float Range(float min, float max);
    /// Uniform integer in [min, max); min when max <= min.
    int Range(int min, int max);

  private:
    std::uint64_t s_[4];
};

}  // namespace engine
