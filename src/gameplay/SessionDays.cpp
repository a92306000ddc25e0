/*
 * Reduces instants to local calendar days and decides from two stored stamps whether a start opens
 * a new day of play.
 */
#include "gameplay/SessionDays.h"

#include <algorithm>
#include <chrono>

#include "utils/TimeUtils.h"

namespace ZUM::Managers::SessionDays {

namespace {
using namespace std::chrono;

local_days LocalDay(std::int64_t instant) {
    const Utils::TimeUtils::LocalDateTime local =
        Utils::TimeUtils::ToLocal(Utils::TimeUtils::UtcDateTime{seconds{instant}});
    return floor<days>(local);
}
}  // namespace

// Counts dates, not elapsed hours: 23:00 to 01:00 the next morning is 1.
int LocalDaysBetween(std::int64_t from, std::int64_t to) {
    return static_cast<int>((LocalDay(to) - LocalDay(from)).count());
}

std::int64_t LocalMidnightOf(std::int64_t instant) {
    return Utils::TimeUtils::GetTimestampFromDate(
        Utils::TimeUtils::LocalDateTime{LocalDay(instant)});
}

Update Compute(std::int64_t dayZero, std::int64_t previous, std::int64_t now,
               const std::vector<std::int32_t>& trackableDays) {
    Update u;
    u.dayZero = dayZero;
    u.previous = previous;
    const std::int64_t today = LocalMidnightOf(now);
    // A dayZero of 0 or less means no first day is stored: both stamps become today and no login
    // day is reported.
    if (dayZero > 0) {
        const int sinceDayZero = LocalDaysBetween(dayZero, today);
        const int sincePrevious = LocalDaysBetween(previous, today);
        // A second start on the same day, or a clock set back, changes nothing and leaves save
        // false.
        if (sincePrevious <= 0) return u;
        // With day zero on Monday and a start on Thursday this is 3, reported only if 3 is
        // tracked.
        if (std::find(trackableDays.begin(), trackableDays.end(), sinceDayZero) !=
            trackableDays.end())
            u.loginDay = sinceDayZero;
        u.previous = today;
    } else {
        u.dayZero = today;
        u.previous = today;
    }
    u.save = true;
    return u;
}

}  // namespace ZUM::Managers::SessionDays
