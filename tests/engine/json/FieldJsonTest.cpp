// The field serializer: exact text (order, types, no white space), reading by
// name (unknown keys, missing keys, wrong types) and the two callbacks.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/json/FieldJson.h"

namespace {

using engine::json::FromJsonText;
using engine::json::JsonReadError;
using engine::json::ToJsonText;

// The values have gaps so that a number in the text cannot be mistaken for a position: Epic is
// written as 7, not as 2.
enum class Quality { Common = 0, Rare = 3, Epic = 7 };

struct Journal {
    std::vector<std::string> lines;
};
// Where the callbacks below write their calls. While it is null they do nothing, so only the
// callback test sees them. It does not own the journal.
Journal* g_journal = nullptr;

struct Item {
    std::string id;
    std::int32_t count = 0;
    std::int64_t stamp = -1;
    // One list of fields serves both writing and reading. The order of the calls is the order in
    // the text, and the string is the key, independent of the member's name.
    template <class F>
    void VisitFields(F& f) {
        f("id", id);
        f("count", count);
        f("stamp", stamp);
    }
    void OnBeforeSerialize() {
        if (g_journal) g_journal->lines.push_back("before " + id);
    }
    void OnAfterDeserialize() {
        if (g_journal) g_journal->lines.push_back("after " + id);
    }
};

struct Base {
    bool flag = false;
    std::map<std::string, int> notWritten{{"x", 1}};  // maps are never listed
    template <class F>
    void VisitFields(F& f) {
        f("flag", flag);
    }
};

struct Record : Base {
    std::string name = "default";
    Quality quality = Quality::Rare;
    float ratio = 0.5f;
    std::uint8_t small = 0;
    std::vector<std::int32_t> numbers{1, 2};
    std::vector<Item> items;
    Item single{"single", 1, 2};
    // Without a value this is written as null; the key is not left out.
    std::optional<std::vector<std::string>> maybe;
    int transient = 42;  // not listed: never written
    template <class F>
    void VisitFields(F& f) {
        // The base is not visited by itself. Without this call "flag" would be neither written nor
        // read, and its place here puts it first in the text.
        Base::VisitFields(f);
        f("name", name);
        f("quality", quality);
        f("ratio", ratio);
        f("small", small);
        f("numbers", numbers);
        f("items", items);
        f("single", single);
        f("maybe", maybe);
    }
    void OnBeforeSerialize() {
        if (g_journal) g_journal->lines.push_back("before record");
    }
    void OnAfterDeserialize() {
        if (g_journal) g_journal->lines.push_back("after record");
    }
};

TEST(FieldJson, WritesEveryListedFieldInOrderBaseFirstWithoutWhiteSpace) {
    Record r;
    r.flag = true;
    r.name = "a \"quoted\"\nname \xC3\xA9";
    r.quality = Quality::Epic;
    r.ratio = 0.1f;
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it comes out right only if 64
    // bit integers are never passed through one. The second item covers the lowest possible value.
    r.items = {{"b", 3, 9007199254740993LL}, {"c", -4, std::numeric_limits<std::int64_t>::min()}};
    // The ratio must print as a float. Widened to double, 0.1f would come out as
    // 0.10000000149011612.
    EXPECT_EQ(ToJsonText(r), R"({"flag":true,"name":"a \"quoted\"\nname )"
                             "\xC3\xA9"
                             R"(","quality":7,"ratio":0.1,"small":0,"numbers":[1,2],)"
                             R"("items":[{"id":"b","count":3,"stamp":9007199254740993},)"
                             R"({"id":"c","count":-4,"stamp":-9223372036854775808}],)"
                             R"("single":{"id":"single","count":1,"stamp":2},"maybe":null})");
}

TEST(FieldJson, InvalidUtf8IsReplacedSoTheTextStaysValid) {
    // The byte 0xFF cannot occur in UTF-8. It becomes EF BF BD, the encoding of the replacement
    // character U+FFFD.
    Item i{"\xff", 0, 0};
    EXPECT_EQ(ToJsonText(i), "{\"id\":\"\xEF\xBF\xBD\",\"count\":0,\"stamp\":0}");
}

TEST(FieldJson, ReadsBackWhatItWrote) {
    Record r;
    r.flag = true;
    r.quality = Quality::Common;
    r.small = 255;
    r.items = {{"b", 3, 9007199254740993LL}};
    r.maybe = std::vector<std::string>{"x", ""};
    const std::string text = ToJsonText(r);
    Record back = FromJsonText<Record>(text);
    // Record has no equality operator, so the two are compared by their text. The large stamp is
    // also checked as a value, since a loss in the text itself would be the same on both sides.
    EXPECT_EQ(ToJsonText(back), text);
    EXPECT_EQ(back.items.at(0).stamp, 9007199254740993LL);
}

TEST(FieldJson, UnknownKeysAreIgnoredAndMissingKeysKeepTheirDefaults) {
    Record r = FromJsonText<Record>(R"({"unknown":{"deep":[1,2]},"name":"n","extra":null})");
    EXPECT_EQ(r.name, "n");
    EXPECT_EQ(r.quality, Quality::Rare);
    // A missing array keeps its initial {1, 2} and is not emptied. The same holds inside nested
    // records: "single" keeps its stamp of 2 even when the text is "{}".
    EXPECT_EQ(r.numbers, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(r.single.id, "single");
    EXPECT_FALSE(r.maybe.has_value());
    EXPECT_EQ(FromJsonText<Record>("{}").single.stamp, 2);
}

TEST(FieldJson, EnumerationsReadAnyIntegerOfTheirRange) {
    EXPECT_EQ(FromJsonText<Record>(R"({"quality":3})").quality, Quality::Rare);
    // No enumerator has the value 12, and it is kept all the same. Code that switches on a value
    // read from text must expect unnamed ones.
    EXPECT_EQ(static_cast<int>(FromJsonText<Record>(R"({"quality":12})").quality), 12);
}

struct BadCase {
    const char* text;
    const char* messageFragment;
};

class FieldJsonRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(FieldJsonRefuses, WrongTypesAndBadTextNamingWhere) {
    try {
        // Reading must throw, otherwise FAIL is reached. An exception of another type is not
        // caught here and fails the test as well.
        FromJsonText<Record>(GetParam().text);
        FAIL() << "accepted " << GetParam().text;
    } catch (const JsonReadError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().messageFragment), std::string::npos)
            << e.what();
    }
}

// Each text has one fault, and the message must give its path, with array indexes counted from 0.
// The range cases sit one past the limit: 256 for eight bits, 2147483648 for a signed 32 bit
// number. Errors of syntax carry no path, and trailing text after a complete object is one of
// them.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldJsonRefuses,
    ::testing::Values(BadCase{"", "not valid JSON"}, BadCase{"{\"name\":", "not valid JSON"},
                      BadCase{"{} x", "not valid JSON"},
                      BadCase{"[]", "the top level: expected an object"},
                      BadCase{"{\"name\":5}", "name: expected a string, found number"},
                      BadCase{"{\"flag\":1}", "flag: expected true or false"},
                      BadCase{"{\"small\":256}", "small: expected an unsigned integer"},
                      BadCase{"{\"small\":-1}", "small: expected an unsigned integer"},
                      BadCase{"{\"numbers\":[1,2.5]}", "numbers[1]: expected a signed integer"},
                      BadCase{"{\"numbers\":[2147483648]}", "numbers[0]: expected a signed"},
                      BadCase{"{\"items\":[{\"stamp\":1e30}]}", "items[0].stamp: expected"},
                      BadCase{"{\"items\":{}}", "items: expected an array, found object"},
                      BadCase{"{\"single\":[]}", "single: expected an object, found array"},
                      BadCase{"{\"quality\":\"Rare\"}", "quality: expected a signed integer"},
                      BadCase{"{\"ratio\":\"0.5\"}", "ratio: expected a number"},
                      BadCase{"{\"single\":null}", "single: expected an object, found null"}));

TEST(FieldJson, CallbacksRunBeforeWritingAndAfterReadingEachRecord) {
    Journal j;
    g_journal = &j;
    Record r;
    r.items = {{"a"}, {"b"}};
    const std::string text = ToJsonText(r);
    FromJsonText<Record>(text);
    // The journal is a local of this test, so the pointer is cleared before it can dangle and
    // reach callbacks in other tests.
    g_journal = nullptr;
    // Writing announces a record before its children, so a callback can still prepare them.
    // Reading runs the other way round: children finish first, so the record's own callback finds
    // them complete. The numbers and the empty optional add no entries.
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"before record", "before a", "before b", "before single",
                                        "after a", "after b", "after single", "after record"}));
}

}  // namespace

namespace unknown_keys {

// The base class is what makes a record hold on to keys that VisitFields does not name. Each level
// needs it for itself, which is why both Leaf and Root derive from it.
struct Leaf : engine::json::KeepsUnknownKeys {
    std::string id;
    template <class Fields>
    void VisitFields(Fields& f) {
        f("id", id);
    }
};
struct Root : engine::json::KeepsUnknownKeys {
    int version = 0;
    std::vector<Leaf> leaves;
    template <class Fields>
    void VisitFields(Fields& f) {
        f("version", version);
        f("leaves", leaves);
    }
};
/// The same fields without keeping anything.
struct PlainRoot {
    int version = 0;
    std::vector<std::string> leaves;
    template <class Fields>
    void VisitFields(Fields& f) {
        f("version", version);
        f("leaves", leaves);
    }
};

// A file written by a newer build keeps its newer keys through a read and a write,
// at every level, and the known keys come out exactly as they would without them.
TEST(FieldJson, RecordsThatKeepUnknownKeysWriteThemBackAfterTheirOwn) {
    const std::string newer =
        R"({"future":{"a":[1,2]},"version":3,"leaves":[{"id":"x","tint":"#fff"},{"id":"y"}],)"
        R"("zeta":null})";
    Root r = FromJsonText<Root>(newer);
    EXPECT_EQ(r.version, 3);
    // "future" stood first in the input and now follows the record's own fields, while the order
    // among the kept keys is unchanged. "tint" returns to the leaf it came from and does not move
    // to the other leaf or the root.
    EXPECT_EQ(ToJsonText(r),
              R"({"version":3,"leaves":[{"id":"x","tint":"#fff"},{"id":"y"}],"future":{"a":[1,2]},)"
              R"("zeta":null})");
    // Read again: nothing doubles, nothing is lost.
    Root again = FromJsonText<Root>(ToJsonText(r));
    EXPECT_EQ(ToJsonText(again), ToJsonText(r));
    // A record without unknown keys writes exactly what it always wrote.
    Root known = FromJsonText<Root>(R"({"version":3,"leaves":[{"id":"x"}]})");
    EXPECT_EQ(ToJsonText(known), R"({"version":3,"leaves":[{"id":"x"}]})");
    PlainRoot plain = FromJsonText<PlainRoot>(newer.substr(0, 0) + R"({"version":3,"x":1})");
    // Without the base class "x" is dropped, and the list missing from the input is written as an
    // empty array.
    EXPECT_EQ(ToJsonText(plain), R"({"version":3,"leaves":[]})");
}

}  // namespace unknown_keys
