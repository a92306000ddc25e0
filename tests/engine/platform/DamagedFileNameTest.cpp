// The name damaged saves and preferences are kept under.
#include "engine/platform/DamagedFileName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The first attempt has no suffix and later ones append their number. Adding 86'399 seconds, one
// less than a day, moves 06:15:00 to 06:14:59 on the next date, so the rollover is checked too.
TEST(DamagedFileName, IsTheFileNameWithTheUtcTimeAndACountFromTheSecondAttempt) {
    constexpr std::time_t CHRISTMAS_2026 = 1'798'179'300;  // 2026-12-25 06:15:00 UTC
    const std::filesystem::path file = "/data/GAMESAVE.json";
    struct Case {
        std::time_t when;
        int attempt;
        const char* expected;
    } cases[] = {
        {CHRISTMAS_2026, 1, "/data/GAMESAVE.json.damaged-20261225T061500Z"},
        {CHRISTMAS_2026, 2, "/data/GAMESAVE.json.damaged-20261225T061500Z-2"},
        {CHRISTMAS_2026 + 86'399, 12, "/data/GAMESAVE.json.damaged-20261226T061459Z-12"},
        {0, 1, "/data/GAMESAVE.json.damaged-19700101T000000Z"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::DamagedFileName(file, c.when, c.attempt).string(), c.expected);
}

TEST(DamagedFileName, DoesNotDependOnTheLocalTimeZone) {
    const char* before = std::getenv("TZ");
    // Copied before setenv, which may overwrite the text that `before` points to; `before` itself
    // is then used only to tell set from unset.
    const std::string saved = before ? before : "";
    ::setenv("TZ", "Pacific/Kiritimati", 1);  // UTC+14: another calendar day
    ::tzset();
    // Local time in the chosen zone would be 20:15, so a name built from it would end in T201500.
    // Leaving out the attempt gives no count.
    const auto name = engine::DamagedFileName("prefs.json", 1'798'179'300).string();
    if (before)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    EXPECT_EQ(name, "prefs.json.damaged-20261225T061500Z");
}

}  // namespace
