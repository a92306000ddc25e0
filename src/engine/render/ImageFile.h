// Reading image files and writing PNGs (through SDL_image).
//
// Loading gives an RGBA32 image whatever the file's own format. Saving writes
// the image's own format: an RGB24 image becomes a 24-bit RGB PNG without
// alpha (the screenshot and score-picture format), an RGBA32 image a 32-bit
// PNG. The PNG is encoded in memory and written durably (AtomicFile.h): a
// reader never sees half a file, an earlier file is replaced whole, and a
// device or FIFO named as the file is written into rather than replaced.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

/// A picture file larger than this is refused unread.
inline constexpr std::size_t MAX_IMAGE_FILE_BYTES = std::size_t{64} * 1024 * 1024;

/// The image in `path`, or none (with the reason in `error` when given).
std::optional<Image> LoadImageFile(const std::string& path, std::string* error = nullptr);

/// The image in `path`, its pixels decoded when first read (Image::Deferred): a PNG whose
/// chunks are whole is checked and sized now, its compressed bytes kept until then. Any
/// other file is decoded now, as LoadImageFile does. None (with the reason in `error`
/// when given) for a file that cannot be read or is not a picture.
std::optional<Image> OpenImageFile(const std::string& path, std::string* error = nullptr);

/// The image whose file contents are `bytes` (PNG, JPEG ... as LoadImageFile reads
/// them), or none (with the reason in `error` when given).
std::optional<Image> LoadImageBytes(std::string_view bytes, std::string* error = nullptr);

/// Writes `image` as PNG to `path`. Returns false (and logs why) on failure.
bool SavePng(const Image& image, const std::string& path);

}  // namespace engine
