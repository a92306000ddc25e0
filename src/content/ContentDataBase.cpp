/*
 * Fills an asset's record lists from parsed JSON. The type is checked before any list is touched,
 * unknown keys only cause a warning, and then each declared list is cleared and read record by
 * record through a FieldReader that carries the record's place in the file. A throw during that
 * reading leaves the lists before it already replaced.
 */
#include "content/ContentDataBase.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace ZUM::Content {

void ContentDataBase::Load(
    const nlohmann::json& data, std::string_view source,
    const std::function<ContentSpritePtr(const std::string&)>& spriteLoader) {
    if (!data.is_object()) throw ContentError(fmt::format("{0}: expected a JSON object", source));
    auto type = data.find("type");
    if (type == data.end() || !type->is_string() || type->get<std::string>() != AssetTypeName())
        throw ContentError(fmt::format("{0}.type: expected \"{1}\"", source, AssetTypeName()));
    const auto lists = ListNames();
    for (const auto& [key, value] : data.items()) {
        if (key == "type" || key.starts_with("_")) continue;
        bool declared = false;
        for (const auto& info : lists) declared = declared || info.name == key;
        if (!declared) engine::log::Warning("{0}: unknown list \"{1}\" skipped", source, key);
    }
    for (const auto& info : lists) {
        RecordListBase* list = FindListMutable(info.name);
        if (!list) continue;
        // Cleared before the lookup, so loading again without this list leaves it empty rather
        // than holding old records.
        list->Clear();
        auto it = data.find(info.name);
        if (it == data.end()) continue;
        if (!it->is_array())
            throw ContentError(fmt::format("{0}.{1}: expected a list of {2} records", source,
                                           info.name, info.typeName));
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto& record = (*it)[i];
            // Indexes count from 0, so the third record of guiIcons appears as guiIcons[2] in
            // messages.
            const std::string where = fmt::format("{0}.{1}[{2}]", source, info.name, i);
            if (!record.is_object()) throw ContentError(where + ": expected a record object");
            FieldReader reader(record, where);
            reader.spriteLoader = spriteLoader;
            list->Append(reader);
        }
    }
}

}  // namespace ZUM::Content
