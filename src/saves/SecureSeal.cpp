/*
 * Makes and checks seals from one process-wide key and counter. Make draws a fresh nonce, so
 * sealing equal bytes twice gives different seals; Matches recomputes the digest from the stored
 * nonce.
 */
#include "saves/SecureSeal.h"

#include <chrono>
#include <random>

namespace ZUM::Saves::seal {

namespace {

// Each step can be undone, so different inputs never give the same output.
std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

struct Source {
    std::uint64_t key;
    std::uint64_t counter;
    Source() {
        std::random_device rd;
        const auto now =
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        key = Mix((static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^ now);
        counter = Mix(key ^ 0x9e3779b97f4a7c15ULL);
    }
};

Source& source() {
    // Built on first use, so even a holder constructed during static initialization finds the key
    // ready.
    static Source s;
    return s;
}

std::uint64_t Digest(std::uint64_t nonce, std::string_view bytes) {
    std::uint64_t h = Mix(source().key ^ nonce);
    // The length is shifted past the low eight bits, where the byte goes in.
    for (unsigned char c : bytes) h = Mix(h ^ c ^ (static_cast<std::uint64_t>(bytes.size()) << 8));
    return h;
}

}  // namespace

Seal Make(std::string_view bytes) {
    Source& s = source();
    // The step is odd, so the counter visits all 2^64 values before a nonce repeats.
    s.counter += 0x9e3779b97f4a7c15ULL;
    Seal out;
    out.nonce = Mix(s.counter);
    out.digest = Digest(out.nonce, bytes);
    return out;
}

bool Matches(const Seal& s, std::string_view bytes) {
    return Digest(s.nonce, bytes) == s.digest;
}

}  // namespace ZUM::Saves::seal
