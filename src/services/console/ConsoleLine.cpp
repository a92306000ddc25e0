/*
 * Splits typed lines at the first space and formats the time put before console output.
 */
#include "services/console/ConsoleLine.h"

#include <fmt/format.h>
#include <ctime>

namespace ZUM::Managers {

ConsoleLine ParseConsoleLine(std::string_view text) {
    ConsoleLine parsed;
    parsed.line = std::string(text);
    const std::size_t space = text.find(' ');
    // Without a space the count is npos, so substr takes the whole text as the command.
    parsed.command = std::string(text.substr(0, space));
    if (space != std::string_view::npos) parsed.argument = std::string(text.substr(space + 1));
    return parsed;
}

std::string FormatConsoleTime(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    // Fills the local struct rather than shared static storage, as gmtime would.
    gmtime_r(&t, &utc);
    return fmt::format("{:02}:{:02}:{:02}", utc.tm_hour, utc.tm_min, utc.tm_sec);
}

}  // namespace ZUM::Managers
