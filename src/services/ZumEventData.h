// The payload of data events: free-form key/value details, extended by the
// achievement events with their own type codes.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ZUM::Managers {

/// The serializable string-to-string map of the save records. A plain map until the
/// save records' own type is shared; it holds every value as text.
using StringToStringDictionary = std::map<std::string, std::string, std::less<>>;

class ZumEventData {
  public:
    ZumEventData() = default;
    explicit ZumEventData(StringToStringDictionary details) : metaData(std::move(details)) {}
    ZumEventData(const ZumEventData&) = default;
    ZumEventData& operator=(const ZumEventData&) = default;
    ZumEventData(ZumEventData&&) = default;
    ZumEventData& operator=(ZumEventData&&) = default;
    virtual ~ZumEventData() = default;

    /// The value under `key`; "" when there is no map or no such key. Never fails.
    std::string GetMetaData(std::string_view key) const;

    /// Free-form details; may be absent.
    std::optional<StringToStringDictionary> metaData;
};

}  // namespace ZUM::Managers
