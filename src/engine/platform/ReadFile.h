// Whole-file reads with a size limit checked before anything is read, for
// files from outside (saves, settings): an oversized file costs nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

enum class ReadStatus { Ok, Missing, TooLarge, Failed };

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    std::string bytes;        // the whole file when Ok
    std::uintmax_t size = 0;  // the file's size when Ok or TooLarge
    std::string error;        // why, when Failed
};

/// Reads the whole file unless it is larger than `maxBytes`.
ReadResult ReadFileLimited(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace engine
