// The login-day stamps: which day of play a start is, counted in the
// player's local calendar days since the first day of play.
//
// Both stamps hold the instant of a local midnight (whole seconds since the
// epoch). Days between two stamps are the difference of their local calendar
// dates, so a start the next morning counts 1 whatever the zone, also west
// of UTC (reading a stored instant as a zone-less date there puts it on the
// previous evening and lost that day).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace ZUM::Managers::SessionDays {

/// Whole local calendar days from the day of `from` to the day of `to` (negative when earlier).
int LocalDaysBetween(std::int64_t from, std::int64_t to);
/// The instant of the local midnight that begins the day of `instant`.
std::int64_t LocalMidnightOf(std::int64_t instant);

struct Update {
    bool save = false;            // the stamps changed (or were set): save them
    std::optional<int> loginDay;  // a tracked day to log as "ev_login_day"
    std::int64_t dayZero = 0;
    std::int64_t previous = 0;
};

/// The stamps after a start at `now`, with the days that are logged.
Update Compute(std::int64_t dayZero, std::int64_t previous, std::int64_t now,
               const std::vector<std::int32_t>& trackableDays);

}  // namespace ZUM::Managers::SessionDays
