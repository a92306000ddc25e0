// Time stamps and calendar times.
//
// A time stamp is int64 whole seconds since 1970-01-01 00:00:00 UTC. Calendar
// times are std::chrono types throughout:
//   LocalDateTime (std::chrono::local_seconds)  a wall-clock time with no zone
//                 attached; read in the device's local zone when turned into a
//                 time stamp ("local" and "unzoned" behave alike).
//   UtcDateTime   (std::chrono::sys_seconds)    a calendar time in UTC.
//   TimeSpan      (std::chrono::seconds)        a duration.
//
// The current time comes from the engine's WallClock service (per engine), which
// reads the system clock unless a test or the harness fixes it. The local zone
// is the C library's (TZ).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace ZUM::Utils {

/// Where "now" comes from. Empty `now` means the system clock.
struct WallClock {
    std::function<std::chrono::system_clock::time_point()> now;
};

namespace TimeUtils {

using Timestamp = std::int64_t;
using LocalDateTime = std::chrono::local_seconds;
using UtcDateTime = std::chrono::sys_seconds;
using TimeSpan = std::chrono::seconds;

/// The current instant as a time stamp (the local clock taken back through the local offset,
/// which is the same instant as the UTC clock's).
Timestamp GetCurrentTimestamp();
/// The current instant as a time stamp, from the UTC clock.
Timestamp GetCurrentUtcTimestamp();

/// The time stamp of a local or unzoned calendar time, read in the local zone.
Timestamp GetTimestampFromDate(LocalDateTime date);
/// The time stamp of a UTC calendar time.
Timestamp GetTimestampFromDate(UtcDateTime date);

/// minutes × 60.
constexpr Timestamp GetTimestampFromMinutes(int minutes) {
    return static_cast<Timestamp>(minutes) * 60;
}

/// 1970-01-01 00:00:00 plus `timestamp` seconds, as an unzoned calendar time (no zone applied).
constexpr LocalDateTime GetDateTimeFromTimestamp(std::int64_t timestamp) {
    return LocalDateTime{TimeSpan{timestamp}};
}

/// A duration of `timestamp` seconds.
constexpr TimeSpan GetTimeSpanFromTimestamp(std::int64_t timestamp) {
    return TimeSpan{timestamp};
}

/// The current wall-clock time in the local zone.
LocalDateTime LocalNow();
/// Today's local midnight.
LocalDateTime LocalToday();
/// The current instant as a UTC calendar time.
UtcDateTime UtcNow();

/// The local calendar time of an instant (the local zone applied).
LocalDateTime ToLocal(UtcDateTime instant);

}  // namespace TimeUtils
}  // namespace ZUM::Utils
