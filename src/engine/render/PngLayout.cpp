/*
 * Walks the chunks of a PNG held in memory to learn its size and whether it is complete. The first
 * chunk has to be a well-formed IHDR and gives the size; later ones are stepped over by their
 * stated length until IEND, with CRCs not compared and bytes after IEND ignored.
 */
#include "engine/render/PngLayout.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

constexpr std::array<unsigned char, 8> SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t CHUNK_FRAME = 12;  // length, type and CRC around a chunk's data
constexpr std::uint32_t IHDR_LENGTH = 13;

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

}  // namespace

std::optional<PngSize> CheckPngLayout(std::string_view bytes) {
    if (bytes.size() < SIGNATURE.size() ||
        std::memcmp(bytes.data(), SIGNATURE.data(), SIGNATURE.size()) != 0)
        return std::nullopt;
    std::optional<PngSize> size;
    std::size_t at = SIGNATURE.size();
    while (bytes.size() - at >= CHUNK_FRAME) {
        const std::uint32_t length = BigEndian32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        // Comparing with what is left avoids overflow on a huge length and keeps `at` within the
        // bytes, so the unsigned subtraction in the loop condition cannot wrap.
        if (length > bytes.size() - at - CHUNK_FRAME) return std::nullopt;  // cut short
        if (!size) {
            if (type != "IHDR" || length != IHDR_LENGTH) return std::nullopt;
            const std::uint32_t w = BigEndian32(bytes, at + 8), h = BigEndian32(bytes, at + 12);
            if (w == 0 || h == 0 || w > MAX_PNG_SIDE || h > MAX_PNG_SIDE) return std::nullopt;
            size = PngSize{static_cast<int>(w), static_cast<int>(h)};
        }
        if (type == "IEND") return size;
        at += CHUNK_FRAME + length;
    }
    return std::nullopt;  // no IEND: the file ends inside or between chunks
}

}  // namespace engine
