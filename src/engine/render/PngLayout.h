// The size of a PNG read from its header, and a check that its chunks are whole,
// without inflating anything: what lets an image file be sized at load and decoded
// only when drawn. A file this check passes can still hold damaged compressed data;
// that shows when it is decoded.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

struct PngSize {
    int width = 0;
    int height = 0;
};

/// Pictures wider or taller than this are left to the full decoder to judge.
inline constexpr int MAX_PNG_SIDE = 16384;

/// The width and height in the PNG's header when `bytes` are a PNG signature, an
/// IHDR chunk first, and whole chunks up to and including IEND; none otherwise.
std::optional<PngSize> CheckPngLayout(std::string_view bytes);

}  // namespace engine
