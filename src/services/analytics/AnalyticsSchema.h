// The analytics schema: every event the game may send and the parameters
// filled in for it automatically. It ships as the resource
// "Services/analyticsSchema":
//
//   {"events": [{"name": "ev_death", "parameters": ["levelID", "pointsLocal"],
//                "callerParameters": ["placementAd"]}, ...]}
//
// "parameters" are filled from the game's current values; "callerParameters"
// (optional) document what the sender adds itself. The reader ignores keys it
// does not know and treats a missing list as empty, but refuses values of the
// wrong type: a damaged schema is rejected whole, with a reason.
//
// CheckSchemaLimits states the limits analytics services put on events, so a
// schema can be checked before it ships (the schema test does) and when it loads.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZUM::Services::Analytics {

struct EventData {
    std::string name;
    /// Names filled automatically, in this order.
    std::vector<std::string> parameters;
    /// Names the sender adds (documentation and limit checks only).
    std::vector<std::string> callerParameters;
};

struct AnalyticsSchema {
    std::vector<EventData> events;
    const std::vector<EventData>& Events() const { return events; }
    /// The first event with exactly this name, or null.
    const EventData* Find(std::string_view name) const;
};

/// Limits of event and parameter names and values.
inline constexpr std::size_t MAX_NAME_LENGTH = 40;
inline constexpr std::size_t MAX_EVENT_PARAMETERS = 25;
inline constexpr std::size_t MAX_PARAMETER_VALUE_LENGTH = 100;
inline constexpr std::string_view EVENT_NAME_PREFIX = "ev_";

struct SchemaParseResult {
    std::optional<AnalyticsSchema> schema;
    /// Why the text was refused ("" when it was read).
    std::string error;
};

/// Reads schema text; never throws.
SchemaParseResult ParseAnalyticsSchema(std::string_view text);

/// True for 1..MAX_NAME_LENGTH letters, digits and underscores, starting with a letter.
bool IsValidAnalyticsName(std::string_view name);

/// Every way the schema breaks the limits or its own rules (names, the "ev_"
/// prefix, parameter counts including caller parameters, duplicates), one text
/// per problem; empty when it is sound.
std::vector<std::string> CheckSchemaLimits(const AnalyticsSchema& schema);

}  // namespace ZUM::Services::Analytics
