/*
 * Reads members out of JSON objects, turns date text into Unix seconds and assembles HTTP
 * requests. StringToTimestamp trims its input and tries the ISO, US and HTTP-date parsers in turn.
 * Each parser moves a Cursor over the text and fills a DateTime, which Valid must accept before
 * ToTimestamp converts it. SetupWebRequest merges the caller's headers over a default content
 * type.
 */
#include "services/web/WebUtils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ctime>

#include "engine/core/Log.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

// The size test comes first because std::equal would otherwise read past the end of a shorter b.
// The casts are needed because std::tolower is undefined for negative char values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// --- date and time text --------------------------------------------------------

struct Cursor {
    std::string_view s;
    // Index of the next unread character. A failed Eat or Word leaves it in place, but a failed
    // Number stays past the digits it took, so the parsers give up after one.
    std::size_t i = 0;

    bool End() const { return i >= s.size(); }
    // The NUL at the end lets Eat and the sign test in ReadOffset work without a bounds check of
    // their own.
    char Peek() const { return End() ? '\0' : s[i]; }
    bool Eat(char c) {
        if (Peek() != c) return false;
        ++i;
        return true;
    }
    void SkipSpaces() {
        while (!End() && s[i] == ' ') ++i;
    }
    /// Reads minDigits..maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& out) {
        int n = 0;
        int value = 0;
        // Stops at maxDigits even if more digits follow: "20245" read as four digits gives 2024
        // and leaves the 5 for the next step to refuse. No caller asks for more than nine digits,
        // which keeps the value within an int.
        while (n < maxDigits && !End() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            value = value * 10 + (s[i] - '0');
            ++i;
            ++n;
        }
        out = value;
        return n >= minDigits;
    }
    bool Word(std::string_view word) {
        // The index never passes the end of the text, so this unsigned subtraction cannot wrap.
        if (s.size() - i < word.size() || !SameIgnoringCase(s.substr(i, word.size()), word))
            return false;
        i += word.size();
        return true;
    }
};

struct DateTime {
    // Fields that a parser does not reach stay 0, so a date without a time means midnight.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::optional<int> offsetSeconds;  // none: local time
};

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

bool Valid(const DateTime& t) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month has to be in range before it is used as an index into the table below.
    if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1) return false;
    const int last =
        days[static_cast<std::size_t>(t.month - 1)] + (t.month == 2 && IsLeap(t.year) ? 1 : 0);
    return t.day <= last && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 &&
           t.second >= 0 && t.second <= 59;
}

/// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps the month formula regular.
    y -= m <= 2 ? 1 : 0;
    // An era is 400 years, or 146097 days. Taking 399 off a negative year makes the truncating
    // division round down.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Day of a year that starts in March: 1 March gives (0 + 2) / 5 + 0 = 0, and 1 January gives
    // (1530 + 2) / 5 + 0 = 306.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the year is 1969, so the era is 4, yoe 369, doy 306 and doe 135080; 584388 +
    // 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

/// "Z", "GMT", "UTC", "+hh", "+hh:mm", "+hhmm" (or with "-"), possibly after spaces.
bool ReadOffset(Cursor& c, DateTime& t) {
    c.SkipSpaces();
    // No zone is accepted and leaves the offset unset, which makes ToTimestamp use local time.
    if (c.End()) return true;
    if (c.Word("Z") || c.Word("GMT") || c.Word("UTC")) {
        t.offsetSeconds = 0;
        if (c.End()) return true;  // "UTC+02:00" is not a form we take
        return false;
    }
    const char sign = c.Peek();
    if (sign != '+' && sign != '-') return false;
    ++c.i;
    int hours = 0, minutes = 0;
    if (!c.Number(2, 2, hours)) return false;
    // Minutes follow a colon ("+01:30") or the hours directly ("+0130"), or are left out ("+01").
    if (c.Eat(':') || !c.End()) {
        if (!c.Number(2, 2, minutes)) return false;
    }
    if (hours > 14 || minutes > 59) return false;
    // "-05:30" becomes -(18000 + 1800) = -19800. ToTimestamp subtracts the offset, so a zone
    // behind UTC gives a later moment.
    t.offsetSeconds = (sign == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
    return c.End();
}

/// hh:mm[:ss[.fraction]]
bool ReadTime(Cursor& c, DateTime& t, int minHourDigits) {
    if (!c.Number(minHourDigits, 2, t.hour) || !c.Eat(':') || !c.Number(2, 2, t.minute))
        return false;
    if (c.Eat(':')) {
        if (!c.Number(2, 2, t.second)) return false;
        if (c.Eat('.') || c.Eat(',')) {
            int ignored = 0;
            // The digits are read only to move past them: "12:30:45.987" keeps second 45. Digits
            // beyond the ninth remain unread and make the zone step fail.
            if (!c.Number(1, 9, ignored)) return false;  // whole seconds only
        }
    }
    return true;
}

bool ParseIso(std::string_view s, DateTime& t) {
    Cursor c{s};
    if (!c.Number(4, 4, t.year) || !c.Eat('-') || !c.Number(2, 2, t.month) || !c.Eat('-') ||
        !c.Number(2, 2, t.day)) {
        return false;
    }
    if (c.End()) return true;
    if (!c.Eat('T') && !c.Eat('t') && !c.Eat(' ')) return false;
    return ReadTime(c, t, 2) && ReadOffset(c, t);
}

// The month comes first, so "3/4/2024" is 4 March.
bool ParseUs(std::string_view s, DateTime& t) {
    Cursor c{s};
    if (!c.Number(1, 2, t.month) || !c.Eat('/') || !c.Number(1, 2, t.day) || !c.Eat('/') ||
        !c.Number(4, 4, t.year)) {
        return false;
    }
    c.SkipSpaces();
    if (c.End()) return true;
    if (!ReadTime(c, t, 1)) return false;
    c.SkipSpaces();
    const bool pm = c.Word("PM");
    const bool am = !pm && c.Word("AM");
    if (am || pm) {
        // Checked before the modulo, which would otherwise hide an hour such as 13 PM. After it,
        // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
        if (t.hour < 1 || t.hour > 12) return false;
        t.hour = t.hour % 12 + (pm ? 12 : 0);
    }
    return ReadOffset(c, t);
}

bool ParseHttpDate(std::string_view s, DateTime& t) {
    static constexpr std::array<std::string_view, 12> months = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static constexpr std::array<std::string_view, 7> weekdays = {"Mon", "Tue", "Wed", "Thu",
                                                                 "Fri", "Sat", "Sun"};
    Cursor c{s};
    // The weekday may be left out, but one that is present needs its comma. It is not compared
    // with the date.
    for (std::string_view w : weekdays) {
        if (c.Word(w)) {
            if (!c.Eat(',')) return false;
            break;
        }
    }
    c.SkipSpaces();
    if (!c.Number(1, 2, t.day)) return false;
    c.SkipSpaces();
    t.month = 0;
    for (std::size_t m = 0; m < months.size() && t.month == 0; ++m)
        if (c.Word(months[m])) t.month = static_cast<int>(m) + 1;
    if (t.month == 0) return false;
    c.SkipSpaces();
    if (!c.Number(4, 4, t.year)) return false;
    c.SkipSpaces();
    if (!ReadTime(c, t, 2)) return false;
    return ReadOffset(c, t);
}

std::int64_t ToTimestamp(const DateTime& t) {
    // With a known offset the result is plain arithmetic, independent of the machine's time zone:
    // 1970-01-02 00:00 +01:00 gives 86400 - 3600 = 82800.
    if (t.offsetSeconds) {
        const std::int64_t days = DaysFromCivil(t.year, t.month, t.day);
        return days * 86400 + std::int64_t{t.hour} * 3600 + std::int64_t{t.minute} * 60 + t.second -
               *t.offsetSeconds;
    }
    std::tm local{};
    // std::tm counts years from 1900 and months from 0.
    local.tm_year = t.year - 1900;
    local.tm_mon = t.month - 1;
    local.tm_mday = t.day;
    local.tm_hour = t.hour;
    local.tm_min = t.minute;
    local.tm_sec = t.second;
    local.tm_isdst = -1;  // let the time-zone rules decide
    const std::time_t seconds = std::mktime(&local);
    return seconds == static_cast<std::time_t>(-1) ? -1 : static_cast<std::int64_t>(seconds);
}

}  // namespace

bool WebUtils::TryParseJSON(const nlohmann::json& json, std::string_view key,
                            std::optional<nlohmann::json>& value, bool logException) {
    // Cleared first, so a false return cannot leave an earlier value with the caller.
    value.reset();
    if (json.is_object()) {
        auto it = json.find(key);
        // null is treated like a missing member: configuration readers would
        // otherwise take it for a value and read 0 or "" out of it.
        if (it != json.end() && !it->is_null() &&
            !(it->is_string() && it->get_ref<const std::string&>().empty())) {
            value = *it;
            return true;
        }
    }
    if (logException) {
        ZUM::Managers::AnalyticsManager::NotifyException(
            "Missing key '" + std::string(key) + "' in provided json", "WebUtils.TryParseJSON",
            engine::LogLevel::Exception);
    }
    return false;
}

std::int64_t WebUtils::StringToTimestamp(std::string_view source) {
    while (!source.empty() && source.front() == ' ') source.remove_prefix(1);
    while (!source.empty() && source.back() == ' ') source.remove_suffix(1);
    // The limit applies after trimming; -1 is the same failure value that ToTimestamp gives.
    if (source.empty() || source.size() > 64) return -1;
    for (auto parse : {&ParseIso, &ParseUs, &ParseHttpDate}) {
        // A fresh record for each parser keeps fields from a half-finished attempt out of the next
        // one.
        DateTime t;
        if (parse(source, t) && Valid(t)) return ToTimestamp(t);
    }
    return -1;
}

engine::net::HttpRequest WebUtils::SetupWebRequest(std::string endpoint, std::string type,
                                                   std::string_view body,
                                                   const engine::net::HttpHeaders& headers) {
    engine::net::HttpRequest request;
    request.url = std::move(endpoint);
    request.method = std::move(type);
    request.body = std::string(body);  // sent as its UTF-8 bytes; nothing at all when empty
    // Replaces a header whose name matches in any letter case, keeping the spelling and place of
    // the first, and appends it otherwise.
    auto set = [&request](const std::string& name, const std::string& value) {
        auto same = std::find_if(request.headers.begin(), request.headers.end(),
                                 [&](const auto& h) { return SameIgnoringCase(h.first, name); });
        if (same != request.headers.end()) {
            same->second = value;
        } else {
            request.headers.emplace_back(name, value);
        }
    };
    set("content-type", std::string(CONTENT_TYPE));
    // Applied after the default, so a caller's "Content-Type" replaces it instead of adding a
    // second header. Of duplicate names the last value wins.
    for (const auto& [name, value] : headers) set(name, value);
    return request;
}

void WebUtils::MakeRequest(std::string endpoint, std::string type, std::string_view jsonBody,
                           bool authEnabled, int timeoutSeconds, const SuccessCallback& succeeded,
                           const FailedCallback& failed, const engine::net::HttpHeaders& headers) {
    (void)authEnabled;
    (void)succeeded;
    engine::net::HttpRequest request =
        SetupWebRequest(std::move(endpoint), std::move(type), jsonBody, headers);
    request.timeout = std::chrono::seconds(std::max(timeoutSeconds, 0));
    const std::string error = "WebUtils.MakeRequest is not implemented";
    engine::log::Error(error);
    if (failed) failed(error);
}

// Strings, callbacks and headers are taken by value so that the coroutine owns them even if its
// body runs after the caller's arguments are gone.
engine::Routine WebUtils::MakeRequestRoutine(std::string endpoint, std::string type,
                                             bool authEnabled, int timeoutSeconds,
                                             SuccessCallback succeeded, FailedCallback failed,
                                             engine::net::HttpHeaders headers) {
    MakeRequest(std::move(endpoint), std::move(type), "", authEnabled, timeoutSeconds, succeeded,
                failed, headers);
    co_return;
}
