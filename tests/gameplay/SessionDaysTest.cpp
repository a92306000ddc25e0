// The login-day stamps count local calendar days, in every zone: a start the
// next morning is day 1 also west of UTC (where reading a stored midnight as a
// zone-less date put it on the previous evening).
#include "gameplay/SessionDays.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "support/ZoneGuard.h"
#include "utils/TimeUtils.h"

namespace {

using namespace ZUM::Managers;
using namespace std::chrono;
using testsupport::ZoneGuard;

/// The instant of a local wall-clock time in the current zone.
std::int64_t At(int y, unsigned m, unsigned d, int h = 0, int min = 0) {
    return ZUM::Utils::TimeUtils::GetTimestampFromDate(ZUM::Utils::TimeUtils::LocalDateTime{
        local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min}});
}

const std::vector<std::int32_t> TRACKED{1, 3, 7, 30};

class SessionDaysInZone : public ::testing::TestWithParam<const char*> {};

TEST_P(SessionDaysInZone, FirstStartSetsBothStampsToTodaysLocalMidnight) {
    ZoneGuard zone(GetParam());
    const SessionDays::Update u = SessionDays::Compute(0, 0, At(2026, 3, 10, 21, 30), TRACKED);
    EXPECT_TRUE(u.save);
    EXPECT_FALSE(u.loginDay);
    EXPECT_EQ(u.dayZero, At(2026, 3, 10));
    EXPECT_EQ(u.previous, At(2026, 3, 10));
}

TEST_P(SessionDaysInZone, DaysAreLocalCalendarDaysSinceDayZero) {
    ZoneGuard zone(GetParam());
    const std::int64_t zero = At(2026, 3, 10);
    struct Step {
        int y;
        unsigned m, d;
        int h;
        bool save;
        std::optional<int> logged;
    } steps[] = {
        {2026, 3, 10, 23, false, std::nullopt},  // the same day again: nothing
        {2026, 3, 11, 0, true, 1},               // just after midnight: day 1
        {2026, 3, 11, 23, false, std::nullopt},  // later that day: nothing
        {2026, 3, 12, 7, true, std::nullopt},    // day 2 is not tracked, the stamp moves on
        {2026, 3, 13, 18, true, 3},
        {2026, 4, 9, 9, true, 30},  // across a month (and a summer-time change)
    };
    std::int64_t previous = zero;
    for (const Step& s : steps) {
        const SessionDays::Update u =
            SessionDays::Compute(zero, previous, At(s.y, s.m, s.d, s.h), TRACKED);
        EXPECT_EQ(u.save, s.save) << s.m << "/" << s.d;
        EXPECT_EQ(u.loginDay, s.logged) << s.m << "/" << s.d;
        EXPECT_EQ(u.dayZero, zero);
        if (s.save) {
            EXPECT_EQ(u.previous, At(s.y, s.m, s.d)) << s.m << "/" << s.d;
        }
        previous = u.previous;
    }
}

TEST_P(SessionDaysInZone, AClockSetBackCountsNothing) {
    ZoneGuard zone(GetParam());
    const std::int64_t zero = At(2026, 3, 10);
    const SessionDays::Update u =
        SessionDays::Compute(zero, At(2026, 3, 12), At(2026, 3, 11, 12), TRACKED);
    EXPECT_FALSE(u.save);
    EXPECT_FALSE(u.loginDay);
}

INSTANTIATE_TEST_SUITE_P(Zones, SessionDaysInZone,
                         ::testing::Values("UTC0", "EST5EDT,M3.2.0,M11.1.0",
                                           "PST8PDT,M3.2.0,M11.1.0", "<-10>10",
                                           "CET-1CEST,M3.5.0,M10.5.0/3", "<+14>-14",
                                           "<+0530>-5:30"));

}  // namespace
