// A content data asset: a typed container of named record lists ("guiIcons",
// "splashes"), shipped as a JSON file under the asset folder's "Content/"
// (one file per asset type, e.g. Content/GuiContentData.json):
//
//   {"type": "GuiContentData",
//    "guiIcons": [{"id": "icon_error", "asset": "Sprites/Icons/icon_error"}, ...],
//    ...}
//
// Each concrete asset holds its lists as named members and declares them in
// ListNames(); GetList<T>(name) resolves the name to that member. Load()
// reads every declared list; a list absent from the file stays empty. Keys
// starting with "_" are comments.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "content/ContentDataRecordBase.h"

namespace ZUM::Content {

/// A list of records of one type, reachable without knowing the type.
class RecordListBase {
  public:
    virtual ~RecordListBase() = default;
    virtual std::size_t Count() const = 0;
    virtual void Clear() = 0;
    /// Reads one record from JSON and appends it.
    virtual void Append(FieldReader& reader) = 0;
};

template <class T>
class RecordList : public RecordListBase {
  public:
    std::vector<T> records;
    std::size_t Count() const override { return records.size(); }
    void Clear() override { records.clear(); }
    void Append(FieldReader& reader) override {
        T record;
        record.ReadFields(reader);
        reader.Finish();
        records.push_back(std::move(record));
    }
};

class ContentDataBase {
  public:
    struct ContentDataListInfo {
        std::string name;      // the member holding the list
        std::type_index type;  // record type
        std::string typeName;  // the record type's full name (its serialised form)
    };

    virtual ~ContentDataBase() = default;

    /// The asset's type name, which is also its file name under "Content/".
    virtual std::string_view AssetTypeName() const = 0;
    /// The record lists this asset offers, in display order.
    virtual std::vector<ContentDataListInfo> ListNames() const = 0;
    /// Content-editor hook run before the asset is processed; false rejects the data.
    virtual bool ValidateDataOnPreprocess() { return true; }
    /// Content-editor hook run after processing.
    virtual void PostProcessAction() {}

    /// The list called `name` as records of T; nullptr when the asset does not declare
    /// that name, or declares it with another record type.
    template <class T>
    const std::vector<T>* GetList(std::string_view listName) const {
        bool declared = false;
        for (const auto& info : ListNames()) declared = declared || info.name == listName;
        if (!declared) return nullptr;
        const auto* list = dynamic_cast<const RecordList<T>*>(FindList(listName));
        return list ? &list->records : nullptr;
    }

    /// Replaces every list with the records in `data`. Throws ContentError (naming `source`,
    /// the list, the record and the field) for data of the wrong shape or type.
    void Load(const nlohmann::json& data, std::string_view source,
              const std::function<ContentSpritePtr(const std::string&)>& spriteLoader = {});

    /// The asset's name (its type name unless set otherwise).
    std::string name;

  protected:
    virtual const RecordListBase* FindList(std::string_view listName) const = 0;
    RecordListBase* FindListMutable(std::string_view listName) {
        return const_cast<RecordListBase*>(FindList(listName));
    }
};

}  // namespace ZUM::Content
