// A running signature of the values a renderer's look depends on (floats by their
// bits, so any change at all shows), for Renderer::LookSignature.
#pragma once

#include <bit>
#include <cstdint>

namespace engine {

class LookSignatureBuilder {
  public:
    explicit LookSignatureBuilder(std::uint64_t start = 1469598103934665603ull) : value_(start) {}

    LookSignatureBuilder& Add(std::uint64_t v) {
        // FNV-1a over the value's bytes.
        for (int i = 0; i < 8; ++i) {
            value_ ^= (v >> (8 * i)) & 0xFFu;
            value_ *= 1099511628211ull;
        }
        return *this;
    }
    LookSignatureBuilder& Add(float v) {
        return Add(std::uint64_t{std::bit_cast<std::uint32_t>(v)});
    }
    LookSignatureBuilder& Add(int v) {
        return Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
    }
    LookSignatureBuilder& Add(bool v) { return Add(std::uint64_t{v ? 1u : 0u}); }
    /// Identity only: the address, not what it points at.
    template <class T>
    LookSignatureBuilder& Add(const T* p) {
        return Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)));
    }

    std::uint64_t Value() const { return value_; }

  private:
    std::uint64_t value_;
};

}  // namespace engine
