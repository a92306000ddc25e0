// The inventory's content asset (Content/InventoryContentData): the unlockable
// items of each item set; this game has one set, the splashes (burst colours).
#pragma once

#include "content/ContentDataBase.h"

namespace ZUM::Inventory {

/// The item sets; a member's name is its list name here and its set id in the save.
enum class ItemSets { splashes = 0 };

/// An unlockable item's definition.
struct UnlockableItemDataRecord : Content::ContentDataRecordBase {
    /// Parts to collect before the item unlocks.
    int parts = 1;
    /// Unlocked for free when the inventory is synchronised.
    bool autounlock = false;

    std::string RecordTypeName() const override {
        return "ZUM::Inventory::UnlockableItemDataRecord";
    }
    std::vector<Content::FieldInfo> Fields() const override {
        return {{"id", "std::string"}, {"parts", "int32"}, {"autounlock", "bool"}};
    }
    void ReadFields(Content::FieldReader& reader) override;
};

/// A splash: the colour an arrow bursts in.
struct SplashDataRecord : UnlockableItemDataRecord {
    engine::Color color{1, 1, 1, 1};

    std::string idName() const override { return "splashId"; }
    std::string RecordTypeName() const override { return "ZUM::Inventory::SplashDataRecord"; }
    std::vector<Content::FieldInfo> Fields() const override {
        auto fields = UnlockableItemDataRecord::Fields();
        fields.push_back({"color", "engine::Color"});
        return fields;
    }
    void ReadFields(Content::FieldReader& reader) override {
        UnlockableItemDataRecord::ReadFields(reader);
        reader.Read("color", color);
    }
};

class InventoryContentData : public Content::ContentDataBase {
  public:
    static constexpr std::string_view kTypeName = "InventoryContentData";

    Content::RecordList<SplashDataRecord> splashes;

    std::string_view AssetTypeName() const override { return kTypeName; }
    std::vector<ContentDataListInfo> ListNames() const override {
        return {{"splashes", typeid(SplashDataRecord), SplashDataRecord{}.RecordTypeName()}};
    }

  protected:
    const Content::RecordListBase* FindList(std::string_view listName) const override {
        return listName == "splashes" ? &splashes : nullptr;
    }
};

}  // namespace ZUM::Inventory
