// Guarded values: arithmetic, the change callback, JSON form, and the
// anti-tamper check on every read.
#include <gtest/gtest.h>

#include <limits>

#include "engine/json/FieldJson.h"
#include "saves/SecureFloat.h"
#include "saves/SecureInteger.h"
#include "saves/SecureLong.h"
#include "saves/SecureString.h"

namespace ZUM::Saves {
/// Simulates a memory editor changing the plain value behind the holder's back.
struct SecureValueTestAccess {
    // Writes the field directly and not through SetValue, so whatever the holder checks it against
    // still belongs to the old value.
    static void Poke(SecureInteger& s, std::int32_t v) { s.coreValue = v; }
    static void Poke(SecureString& s, std::string v) { s.coreValue = std::move(v); }
    // The number is held as text in a guarded string, so this passes on to the SecureString
    // overload; SecureLong works the same way.
    static void Poke(SecureFloat& s, std::string v) { Poke(s.floatAsString, std::move(v)); }
    static void Poke(SecureLong& s, std::string v) { Poke(s.longAsString, std::move(v)); }
};
}  // namespace ZUM::Saves

namespace {

using namespace ZUM::Saves;
using Access = SecureValueTestAccess;

TEST(SecureInteger, AddsSetsAndTellsTheCallbackThePreviousValue) {
    std::vector<std::int32_t> told;
    SecureInteger s(5, [&](std::int32_t previous) { told.push_back(previous); });
    EXPECT_EQ(s.GetValue(), 5);
    // The callback gets the value from before the addition, so `told` holds 5 and not 8.
    s.AddValue(3);
    EXPECT_EQ(s.GetValue(), 8);
    EXPECT_EQ(told, std::vector<std::int32_t>{5});
    // SetValueMax only raises: 4 is below the current 8 and changes nothing, while 12 replaces it.
    s.SetValueMax(4);
    EXPECT_EQ(s.GetValue(), 8);
    s.SetValueMax(12);
    EXPECT_EQ(s.ToString(), "12");
    EXPECT_EQ(told.size(), 1u);  // SetValue and SetValueMax call nothing
}

// A balance at a limit stays there: the coins of one more round never wrap it round.
TEST(SecureInteger, AdditionStopsAtTheLimitsInBothDirections) {
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
    // MAX - 10 plus 47 would pass the limit by 37 and stops at MAX. MAX plus MIN has an exact sum,
    // -1, and must not be clamped, and MAX - 1 plus 1 lands on the limit without passing it.
    const struct {
        std::int32_t start, add, expected;
    } cases[] = {{MAX, 1, MAX},       {MAX - 10, 47, MAX}, {MAX, MAX, MAX}, {MIN, -1, MIN},
                 {MIN + 5, -10, MIN}, {MIN, MIN, MIN},     {MAX, MIN, -1},  {MAX - 1, 1, MAX},
                 {MIN + 1, -1, MIN},  {-5, 3, -2}};
    for (const auto& c : cases) {
        SecureInteger s(c.start);
        s.AddValue(c.add);
        EXPECT_EQ(s.GetValue(), c.expected) << c.start << " + " << c.add;
    }
    SecureLong l;
    l.SetValue(std::numeric_limits<std::int64_t>::max());
    l.AddValue(1);
    EXPECT_EQ(l.GetValue(), std::numeric_limits<std::int64_t>::max());
    l.SetValue(std::numeric_limits<std::int64_t>::min());
    l.AddValue(-1);
    EXPECT_EQ(l.GetValue(), std::numeric_limits<std::int64_t>::min());
}

TEST(SecureInteger, IsWrittenAsCoreValueAndAcceptedAsRead) {
    SecureInteger s(250);
    EXPECT_EQ(engine::json::ToJsonText(s), R"({"coreValue":250})");
    // The JSON carries only the plain number, so reading it must set up the guard anew; otherwise
    // the first GetValue would throw.
    auto read = engine::json::FromJsonText<SecureInteger>(R"({"coreValue":7})");
    EXPECT_EQ(read.GetValue(), 7);
    SecureInteger copy = read;  // NOLINT(performance-unnecessary-copy-initialization): the copy is under test
    EXPECT_EQ(copy.GetValue(), 7);
}

TEST(SecureInteger, AChangeBehindItsBackFailsEveryReadUntilSetValue) {
    SecureInteger s(100);
    Access::Poke(s, 999999);
    EXPECT_THROW(s.GetValue(), TamperError);
    // Adding, raising and printing all start from the current value, so each has to check it
    // first. SetValue does not depend on the old value, which is why it alone makes the holder
    // usable again.
    EXPECT_THROW(s.AddValue(1), TamperError);
    EXPECT_THROW(s.SetValueMax(5), TamperError);
    EXPECT_THROW(s.ToString(), TamperError);
    s.SetValue(3);
    EXPECT_EQ(s.GetValue(), 3);
}

TEST(SecureString, AppendsAndRefusesATamperedText) {
    SecureString s("");
    EXPECT_EQ(s.GetValue(), "");
    s.AppendValue("ab");
    EXPECT_EQ(s.GetValue(), "ab");
    Access::Poke(s, "abc");
    EXPECT_THROW(s.GetValue(), TamperError);
    EXPECT_THROW(s.AppendValue("x"), TamperError);
}

TEST(SecureFloatAndLong, KeepTheirValuesExactlyAndRefuseTampering) {
    SecureFloat f(0.1f);
    EXPECT_EQ(f.GetValue(), 0.1f);
    f.AddValue(0.2f);
    // Exact equality is meant: the text form must give back the very same float, or errors would
    // build up with each addition.
    EXPECT_EQ(f.GetValue(), 0.1f + 0.2f);
    // A text with a fixed number of decimals would turn a value this small into 0.
    f.SetValue(-1.5e-30f);
    EXPECT_EQ(f.GetValue(), -1.5e-30f);
    // "5" is a valid number, so the refusal comes from the guard and not from a failed parse.
    Access::Poke(f, "5");
    EXPECT_THROW(f.GetValue(), TamperError);

    // This limit also shows that the value does not pass through a double, which would round it up
    // to 9223372036854775808.
    SecureLong l(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(l.GetValue(), std::numeric_limits<std::int64_t>::max());
    l.AddValue(1);
    EXPECT_EQ(l.GetValue(), std::numeric_limits<std::int64_t>::max());  // stops at the limit
    Access::Poke(l, "12");
    EXPECT_THROW(l.AddValue(1), TamperError);
    l.SetValue(12);
    EXPECT_EQ(l.GetValue(), 12);
}

}  // namespace
