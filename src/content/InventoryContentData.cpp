#include "content/InventoryContentData.h"

#include <fmt/format.h>

namespace ZUM::Inventory {

void UnlockableItemDataRecord::ReadFields(Content::FieldReader& reader) {
    ContentDataRecordBase::ReadFields(reader);
    reader.Read("parts", parts);
    reader.Read("autounlock", autounlock);
    // An item that needs no part could never count as locked or be unlocked part by part.
    if (parts < 1)
        throw Content::ContentError(
            fmt::format("{0}.parts: expected 1 or more, found {1}", reader.Where(), parts));
}

}  // namespace ZUM::Inventory
