/*
 * Checks conversions between time stamps in seconds, local dates and UTC dates. ZoneGuard sets the
 * process time zone for each case, so results do not depend on the machine's own zone. The current
 * time is tested twice: with the engine's WallClock service replaced by a fixed instant, and
 * without an engine against the system clock.
 */
#include "utils/TimeUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "support/ZoneGuard.h"

namespace {

using namespace ZUM::Utils;
using namespace std::chrono;
using testsupport::ZoneGuard;

// In POSIX TZ rules the offset is what must be added to local time to get UTC, so CET-1 means
// UTC+1. M3.5.0 is the last Sunday of March, and /3 sets the change to 03:00.
constexpr const char* CENTRAL_EUROPE = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* US_EAST = "EST5EDT,M3.2.0,M11.1.0";

TimeUtils::LocalDateTime Local(int y, unsigned m, unsigned d, int h = 0, int min = 0) {
    return local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min};
}

TEST(TimeUtils, MinutesAndSpansAreWholeSeconds) {
    EXPECT_EQ(TimeUtils::GetTimestampFromMinutes(3), 180);
    EXPECT_EQ(TimeUtils::GetTimestampFromMinutes(-2), -120);
    // The product exceeds a 32-bit int, so the multiplication has to be done in 64 bits.
    EXPECT_EQ(TimeUtils::GetTimestampFromMinutes(INT_MAX), std::int64_t{INT_MAX} * 60);
    // 90061 = 86400 + 3600 + 60 + 1.
    EXPECT_EQ(TimeUtils::GetTimeSpanFromTimestamp(90061),
              days{1} + hours{1} + minutes{1} + seconds{1});
}

TEST(TimeUtils, DateFromTimestampAppliesNoZone) {
    // A zone far from UTC makes an unwanted conversion visible: time stamp 0 would otherwise show
    // as 19:00 on 31 December 1969.
    ZoneGuard zone(US_EAST);
    EXPECT_EQ(TimeUtils::GetDateTimeFromTimestamp(0), Local(1970, 1, 1));
    EXPECT_EQ(TimeUtils::GetDateTimeFromTimestamp(86400 + 3600), Local(1970, 1, 2, 1));
    EXPECT_EQ(TimeUtils::GetDateTimeFromTimestamp(1709294400), Local(2024, 3, 1, 12));
}

TEST(TimeUtils, LocalDatesAreReadInTheLocalZoneAndUtcDatesAsUtc) {
    struct Case {
        const char* zone;
        TimeUtils::LocalDateTime local;
        TimeUtils::Timestamp expected;
    };
    const Case cases[] = {
        {"UTC0", Local(2024, 3, 1, 12), 1709294400},
        {CENTRAL_EUROPE, Local(2024, 1, 15), 1705273200},  // winter, UTC+1
        {CENTRAL_EUROPE, Local(2024, 7, 15), 1720994400},  // summer, UTC+2
        {US_EAST, Local(2024, 7, 15), 1721016000},         // summer, UTC-4
    };
    for (const Case& c : cases) {
        // The guard lives for one pass, so each zone is undone before the next is set.
        ZoneGuard zone(c.zone);
        EXPECT_EQ(TimeUtils::GetTimestampFromDate(c.local), c.expected) << c.zone;
    }
    ZoneGuard zone(CENTRAL_EUROPE);
    // A sys_days value selects the UTC reading, so the Central European zone must not shift it.
    EXPECT_EQ(TimeUtils::GetTimestampFromDate(sys_days{year{2024} / 3 / 1} + hours{12}),
              1709294400);
}

TEST(TimeUtils, NowComesFromTheEnginesWallClock) {
    engine::Engine e;
    ZoneGuard zone(CENTRAL_EUROPE);
    const TimeUtils::Timestamp instant = 1705275000;  // 2024-01-14 23:30 UTC = 00:30 local
    e.Service<WallClock>().now = [&] { return system_clock::time_point{seconds{instant}}; };
    EXPECT_EQ(TimeUtils::GetCurrentTimestamp(), instant);
    EXPECT_EQ(TimeUtils::GetCurrentUtcTimestamp(), instant);
    EXPECT_EQ(TimeUtils::LocalNow(), Local(2024, 1, 15, 0, 30));
    EXPECT_EQ(TimeUtils::LocalToday(), Local(2024, 1, 15));
    // Today's local midnight as a time stamp is 23:00 UTC the day before.
    EXPECT_EQ(TimeUtils::GetTimestampFromDate(TimeUtils::LocalToday()), 1705273200);
}

TEST(TimeUtils, LocalAndBackIsTheSameInstant) {
    for (const char* tz : {"UTC0", CENTRAL_EUROPE, US_EAST}) {
        ZoneGuard zone(tz);
        // None of these instants falls in the hour that repeats when clocks go back, where one
        // local time stands for two instants.
        for (TimeUtils::Timestamp t : {0LL, 1705275000LL, 1720994400LL, 1900000000LL}) {
            const TimeUtils::UtcDateTime instant{seconds{t}};
            EXPECT_EQ(TimeUtils::GetTimestampFromDate(TimeUtils::ToLocal(instant)), t) << tz;
        }
    }
}

TEST(TimeUtils, WithoutAFixedClockNowIsTheSystemTime) {
    // Reading the clock before and after, in whole seconds, keeps the test valid when a second
    // ticks over in between.
    const auto before = floor<seconds>(system_clock::now()).time_since_epoch().count();
    const auto now = TimeUtils::GetCurrentUtcTimestamp();
    const auto after = floor<seconds>(system_clock::now()).time_since_epoch().count();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

}  // namespace
