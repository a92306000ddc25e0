// Fuzz target for the save reader. Each input is tried two ways:
//  1. as the bytes of a save file: decoded (hash line, Base64, cipher), and when
//     that succeeds, read as the game's record and as a record of the full
//     layout (every field kind the meta-game's sub-records use);
//  2. as a plain text: sealed the way the writer does, which must decode back to
//     the same text (less trailing NULs), then read as in 1, so that the JSON
//     reader sees inputs that pass the hash.
// Only the documented errors may escape the reader; anything else, or a
// round trip that changes a record, aborts.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/FieldJson.h"
#include "saves/FileSerializer.h"
#include "meta/save/FullSave.h"
#include "saves/SaveCipherSettings.h"
#include "saves/SaveErrors.h"
#include "saves/SecureInteger.h"
#include "saves/SerializableDictionary.h"

namespace {

using namespace ZUM::Saves;

enum class Kind : std::int32_t { None = 0, A = 1, B = 2 };

struct Item {
    std::string id;
    std::int32_t collected = 0;
    std::int64_t unlockTime = -1;
    bool claimed = false;
    template <class F>
    void VisitFields(F& f) {
        f("id", id);
        f("collected", collected);
        f("unlockTime", unlockTime);
        f("claimed", claimed);
    }
};

struct ItemSet {
    std::string id;
    std::string selectedItemId;
    std::int64_t nextAdReadyTimestamp = -1;
    std::vector<Item> items;
    template <class F>
    void VisitFields(F& f) {
        f("id", id);
        f("selectedItemId", selectedItemId);
        f("nextAdReadyTimestamp", nextAdReadyTimestamp);
        f("items", items);
    }
};

struct Achievement {
    std::int32_t id = 0;
    Kind interpreterType = Kind::None;
    std::string name;
    std::vector<std::int32_t> desiredGameplayEventTypes;
    std::vector<std::string> checkParamsNames;
    SecureInteger balance;
    StringToStringDictionary meta;
    template <class F>
    void VisitFields(F& f) {
        f("id", id);
        f("interpreterType", interpreterType);
        f("name", name);
        f("desiredGameplayEventTypes", desiredGameplayEventTypes);
        f("checkParamsNames", checkParamsNames);
        f("balance", balance);
        f("meta", meta);
    }
};

struct FullLayout : FullSave {
    struct Achievements {
        std::vector<Achievement> achievementSaveObjects;
        template <class F>
        void VisitFields(F& f) {
            f("achievementSaveObjects", achievementSaveObjects);
        }
    } achievements;
    struct Inventory {
        std::vector<ItemSet> itemSets;
        template <class F>
        void VisitFields(F& f) {
            f("itemSets", itemSets);
        }
    } inventorySave;
    template <class F>
    void VisitFields(F& f) {
        FullSave::VisitFields(f);
        f("achievements", achievements);
        f("inventorySave", inventorySave);
    }
};

template <class T>
void ReadRecord(const std::string& json) {
    T record;
    try {
        engine::json::FromJsonText(json, record);
    } catch (const engine::json::JsonReadError&) {
        return;
    }
    // What was read writes out and reads back to the same text.
    const std::string once = engine::json::ToJsonText(record);
    T again = engine::json::FromJsonText<T>(once);
    if (engine::json::ToJsonText(again) != once) std::abort();
}

void ReadBoth(const std::string& json) {
    ReadRecord<FullSave>(json);
    ReadRecord<FullLayout>(json);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string error;
    auto settings = SaveCipherSettings::FromFile(
        std::string(VANTLE_ASSET_DIR) + "/Config/save_cipher.json", &error);
    if (!settings) std::abort();
    SaveCipherSettings::Install(*settings);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        ReadBoth(FileSerializer::ReadText(input));
    } catch (const SaveFileError&) {
    }

    const std::string sealed = FileSerializer::PrepareText(input);
    const std::string back = FileSerializer::ReadText(sealed);
    std::string_view expected = input;
    while (!expected.empty() && expected.back() == '\0') expected.remove_suffix(1);
    if (back != expected) std::abort();
    ReadBoth(back);
    return 0;
}
