// The anti-tamper check shared by the guarded value holders.
//
// Each holder keeps its value in plain form beside a seal: a 64-bit keyed
// digest of the value and a per-seal nonce, under a key drawn at random once
// per process. A memory editor that finds and changes the plain value (the
// obvious target: it equals the number on screen) leaves a seal that no longer
// matches, and the next read refuses. The seal is not a cryptographic MAC; it
// only has to make blind edits fail. The random draws never touch the game's
// own random source, so seeded runs stay deterministic.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace ZUM::Saves {

/// Raised by a guarded value whose check failed.
class TamperError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace seal {

struct Seal {
    std::uint64_t nonce = 0;
    std::uint64_t digest = 0;
};

Seal Make(std::string_view bytes);
bool Matches(const Seal& s, std::string_view bytes);

template <class T>
std::string_view BytesOf(const T& v) {
    return {reinterpret_cast<const char*>(&v), sizeof(T)};
}

}  // namespace seal
}  // namespace ZUM::Saves
