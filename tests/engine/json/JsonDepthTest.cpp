// The nesting limit on JSON read from outside: brackets counted outside strings
// only, the limit itself accepted, one level more refused by every reader.
#include <gtest/gtest.h>

#include <string>

#include "engine/json/FieldJson.h"
#include "engine/json/JsonDepth.h"
#include "engine/json/JsonObject.h"

namespace {

using engine::json::MAX_JSON_DEPTH;
using engine::json::NestsDeeperThan;

// The brackets alone set the depth: Nested(2) gives "[[1]]", two levels, because the scalar inside
// adds none.
std::string Nested(std::size_t depth, std::string_view inner = "1") {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

struct DepthCase {
    const char* name;
    std::string text;
    std::size_t limit;
    bool tooDeep;
};

TEST(JsonDepth, CountsOnlyBracketsOutsideStrings) {
    // Worked cases: "oneOver" opens { { [ [ and so reaches 4 against a limit of 3. In
    // "escapedBackslashEndsIt" the string holds one escaped backslash and closes at the next
    // quote, so the three brackets outside it count and pass the limit of 2. In
    // "unbalancedClosersDoNotGoNegative" a count that fell to -4 would end at -2 and hide the two
    // openers; held at zero, it reaches 2 and passes the limit of 1.
    const DepthCase cases[] = {
        {"flat", R"({"a":1,"b":[1,2]})", 2, false},
        {"atTheLimit", R"({"a":{"b":[]}})", 3, false},
        {"oneOver", R"({"a":{"b":[[]]}})", 3, true},
        {"siblingsDoNotAdd", "[[],[],[],[]]", 2, false},
        {"bracketsInAString", R"({"a":"[[[[{{{{"})", 1, false},
        {"escapedQuoteKeepsTheString", R"(["\"[[[["])", 1, false},
        {"escapedBackslashEndsIt", R"(["\\",[[]]])", 2, true},
        {"unbalancedClosersDoNotGoNegative", "]]]][[", 1, true},
    };
    for (const DepthCase& c : cases)
        EXPECT_EQ(NestsDeeperThan(c.text, c.limit), c.tooDeep) << c.name;
}

TEST(JsonDepth, EveryReaderRefusesOneLevelOverTheLimitAndAcceptsTheLimit) {
    // The enclosing object is a level itself, so this text nests exactly MAX_JSON_DEPTH levels and
    // the next one nests one more.
    const std::string ok = "{\"a\":" + Nested(MAX_JSON_DEPTH - 1) + "}";
    const std::string deep = "{\"a\":" + Nested(MAX_JSON_DEPTH) + "}";
    EXPECT_NO_THROW(engine::json::ParseJson(ok));
    EXPECT_THROW(engine::json::ParseJson(deep), engine::json::JsonReadError);
    std::string error;
    EXPECT_TRUE(engine::json::ParseJsonObject(ok, error).has_value());
    EXPECT_FALSE(engine::json::ParseJsonObject(deep, error).has_value());
    EXPECT_EQ(error, engine::json::TooDeepText());
    EXPECT_FALSE(engine::json::ParseOrDiscard(ok).is_discarded());
    EXPECT_TRUE(engine::json::ParseOrDiscard(deep).is_discarded());
    // Fifty thousand levels: refused before any tree is built.
    EXPECT_TRUE(engine::json::ParseOrDiscard(Nested(50000)).is_discarded());
}

}  // namespace
