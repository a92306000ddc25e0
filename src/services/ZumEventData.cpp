/*
 * Looks up an event detail by key; a missing key and an empty stored value give the same result.
 */
#include "services/ZumEventData.h"

namespace ZUM::Managers {

std::string ZumEventData::GetMetaData(std::string_view key) const {
    if (!metaData) return {};
    auto it = metaData->find(key);
    return it == metaData->end() ? std::string{} : it->second;
}

}  // namespace ZUM::Managers
