// PNG files to and from text bitmaps (RGBA, straight alpha), through SDL_image.
#pragma once

#include <filesystem>

#include "engine/text/Bitmap.h"

namespace engine::text {

/// The image in the file; empty when it cannot be read or decoded.
Bitmap ReadPng(const std::filesystem::path& file);
/// Writes the bitmap (creating the folder); false when it cannot be written.
bool WritePng(const Bitmap& image, const std::filesystem::path& file);

}  // namespace engine::text
