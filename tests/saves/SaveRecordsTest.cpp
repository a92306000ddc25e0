// Save records and the serializable dictionaries: defaults, the JSON layout,
// reading with missing or unknown keys, and the dictionary callbacks.
#include <gtest/gtest.h>

#include "engine/json/FieldJson.h"
#include "meta/save/FullSave.h"
#include "saves/SaveSystem.h"
#include "saves/SaveTestSupport.h"
#include "saves/SerializableDictionary.h"

namespace {

using engine::json::FromJsonText;
using engine::json::ToJsonText;
using ZUM::Saves::FullSave;
using ZUM::Saves::SaveSystem;
using ZUM::Saves::StringToIntDictionary;
using ZUM::Saves::StringToStringDictionary;

// Checks how save records and string-keyed dictionaries turn into JSON and back. A record is read
// on top of its defaults, so absent keys keep them. A dictionary works on a map in memory and uses
// a list of key and value pairs only as its JSON form: writing fills the list from the map, and
// reading fills the map from the list and then drops it.
TEST(FullSave, StartsWithItsDefaultsAndNamesItsFile) {
    FullSave save;
    EXPECT_EQ(save.gameVersion, "1.0.0");
    EXPECT_EQ(save.playerProgressSave.SessionDayZeroTimestamp(), 0);
    EXPECT_FALSE(save.playerProgressSave.StoreReviewOpened());
    EXPECT_EQ(save.FileName(), "GAMESAVE.json");
    EXPECT_TRUE(save.LocalOnly());
    EXPECT_FALSE(save.PlayerProgress());
}

TEST(FullSave, AMissingSubRecordReadsAsANewOneAndGameVersionIsNeverCompared) {
    FullSave save = SaveSystem<FullSave>::DataFromJson(R"({"gameVersion":"0.0.1-old"})");
    EXPECT_EQ(save.gameVersion, "0.0.1-old");
    EXPECT_EQ(save.playerProgressSave.SessionPreviousTimestamp(), 0);
    // The version returns to its default although the variable held "0.0.1-old": each read starts
    // from a new record and nothing carries over.
    save =
        SaveSystem<FullSave>::DataFromJson(R"({"playerProgressSave":{"storeReviewOpened":true}})");
    EXPECT_EQ(save.gameVersion, "1.0.0");
    EXPECT_TRUE(save.playerProgressSave.StoreReviewOpened());
}

TEST(FullSave, DataAsJsonCanWriteAPreparedCopy) {
    FullSave save;
    // The function gets a copy and the text is made from what it returns, so a caller can adjust
    // what is written without touching the live record.
    const std::string text = SaveSystem<FullSave>::DataAsJson(save, [](FullSave s) {
        s.playerProgressSave.SetStoreReviewOpened(true);
        return s;
    });
    EXPECT_NE(text.find("\"storeReviewOpened\":true"), std::string::npos);
    EXPECT_FALSE(save.playerProgressSave.StoreReviewOpened());
}

TEST(SerializableDictionary, WritesItsPairsUnderObjects) {
    StringToStringDictionary d;
    // "b" is added first but written second: the pairs come out in key order, which keeps the text
    // the same whatever the order of insertion.
    d.Add("b", "2");
    d.Add("a", "1");
    EXPECT_EQ(ToJsonText(d), R"({"objects":[{"key":"a","value":"1"},{"key":"b","value":"2"}]})");
    StringToIntDictionary counts(std::map<std::string, std::int32_t>{{"x", -5}});
    EXPECT_EQ(ToJsonText(counts), R"({"objects":[{"key":"x","value":-5}]})");
}

TEST(SerializableDictionary, ReadingKeepsTheLaterDuplicateAndDropsObjects) {
    auto d = FromJsonText<StringToIntDictionary>(
        R"({"objects":[{"key":"a","value":1},{"key":"b","value":2},{"key":"a","value":3}]})");
    EXPECT_EQ(d.Count(), 2u);
    EXPECT_EQ(d.Get("a"), 3);
    EXPECT_FALSE(d.Objects().has_value());
    // Called for its side effect: writing fills the pair list and leaves it in place afterwards.
    ToJsonText(d);
    EXPECT_TRUE(d.Objects().has_value());
    // A missing list and a null one both read as an empty dictionary, not as an error.
    EXPECT_EQ(FromJsonText<StringToIntDictionary>("{}").Count(), 0u);
    EXPECT_EQ(FromJsonText<StringToIntDictionary>(R"({"objects":null})").Count(), 0u);
}

TEST(SerializableDictionary, LookupsFollowTheMapRules) {
    StringToStringDictionary d(std::map<std::string, std::string>{{"k", "v"}});
    EXPECT_TRUE(d.Contains("k"));
    EXPECT_TRUE(d.ContainsValue("v"));
    EXPECT_FALSE(d.ContainsValue("k"));
    EXPECT_EQ(d.GetValue("missing"), "");
    // The stale value shows that a failed TryGetValue() resets its output instead of leaving it
    // alone.
    std::string out = "stale";
    EXPECT_FALSE(d.TryGetValue("missing", out));
    EXPECT_EQ(out, "");
    EXPECT_TRUE(d.TryGetValue("k", out));
    EXPECT_EQ(out, "v");
    // Get() throws on a missing key where GetValue() gives the default, and Add() refuses an
    // existing key where Set() overwrites it.
    EXPECT_THROW(d.Get("missing"), std::out_of_range);
    EXPECT_THROW(d.Add("k", "again"), std::invalid_argument);
    d.Set("k", "w");
    d["new"] = "n";
    const std::map<std::string, std::string>& asMap = d;
    EXPECT_EQ(asMap, (std::map<std::string, std::string>{{"k", "w"}, {"new", "n"}}));
    auto fresh = StringToIntDictionary::New<StringToIntDictionary>();
    EXPECT_EQ(fresh.Count(), 0u);
}

}  // namespace
