/*
 * Builds the name under which a damaged file can be set aside, from its own path and a UTC time;
 * no file is touched.
 */
#include "engine/platform/DamagedFileName.h"

#include <fmt/format.h>

namespace engine {

std::filesystem::path DamagedFileName(const std::filesystem::path& file, std::time_t when,
                                      int attempt) {
    std::tm utc{};
    gmtime_r(&when, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    std::filesystem::path aside = file;
    // Attempt 2 ends in "-2"; attempt 1 or lower adds no number.
    aside += attempt <= 1 ? fmt::format(".damaged-{}", stamp)
                          : fmt::format(".damaged-{}-{}", stamp, attempt);
    return aside;
}

}  // namespace engine
