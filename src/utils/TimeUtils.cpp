/*
 * Reads the current time and converts between instants, time stamps and local calendar time. Now
 * picks the clock and UtcNow cuts its reading to whole seconds; the other current-time functions
 * build on UtcNow, so a fixed WallClock governs them all. Local conversions rely on the C
 * library's zone rules.
 */
#include "utils/TimeUtils.h"

#include <ctime>

#include "engine/core/Engine.h"

namespace ZUM::Utils::TimeUtils {

namespace {

using namespace std::chrono;

system_clock::time_point Now() {
    if (auto* engine = engine::Engine::Current()) {
        const auto& clock = engine->Service<WallClock>();
        // Calling an empty std::function would throw, so an unset clock falls through to the
        // system clock.
        if (clock.now) return clock.now();
    }
    return system_clock::now();
}

}  // namespace

Timestamp GetCurrentTimestamp() {
    return GetTimestampFromDate(UtcNow());
}

Timestamp GetCurrentUtcTimestamp() {
    return GetTimestampFromDate(UtcNow());
}

UtcDateTime UtcNow() {
    // floor rounds towards the past even before 1970: half a second before the epoch gives -1, not
    // 0.
    return floor<seconds>(Now());
}

Timestamp GetTimestampFromDate(UtcDateTime date) {
    return date.time_since_epoch().count();
}

Timestamp GetTimestampFromDate(LocalDateTime date) {
    const auto day = floor<days>(date);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> clock{date - day};
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so May 2024 becomes 124 and 4.
    tm.tm_year = static_cast<int>(ymd.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    tm.tm_hour = static_cast<int>(clock.hours().count());
    tm.tm_min = static_cast<int>(clock.minutes().count());
    tm.tm_sec = static_cast<int>(clock.seconds().count());
    tm.tm_isdst = -1;  // let the zone rules decide whether summer time applies
    return static_cast<Timestamp>(std::mktime(&tm));
}

LocalDateTime ToLocal(UtcDateTime instant) {
    const std::time_t t = static_cast<std::time_t>(instant.time_since_epoch().count());
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm_gmtoff is the zone's offset east of UTC at that instant, summer time included.
    return LocalDateTime{instant.time_since_epoch() + seconds{tm.tm_gmtoff}};
}

LocalDateTime LocalNow() {
    return ToLocal(UtcNow());
}

LocalDateTime LocalToday() {
    return floor<days>(LocalNow());
}

}  // namespace ZUM::Utils::TimeUtils
