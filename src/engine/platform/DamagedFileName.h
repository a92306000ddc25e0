// The name a damaged file is kept under when it is moved aside (saves and
// preferences alike), so that every damaged copy reads the same way and sorts
// by when it was found: "<file>.damaged-<UTC time>", the time as
// YYYYMMDDTHHMMSSZ (20261225T061500Z). A second file damaged within the same
// second takes "-2", then "-3" and so on: the caller tries attempts 1, 2, …
// until a name is free.
#pragma once

#include <ctime>
#include <filesystem>

namespace engine {

std::filesystem::path DamagedFileName(const std::filesystem::path& file, std::time_t when,
                                      int attempt = 1);

}  // namespace engine
