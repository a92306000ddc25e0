// AnalyticsEvents: the schema the game's events are checked against and the
// filling of their parameters.
//
// Class-level state (one per engine run): the loaded schema and the callback
// that gives a parameter's current value (by default "" for every name).
// SyncEventsFromJson loads the schema when the analytics manager prepares. A
// schema that is missing or damaged is reported once, with the reason, and
// then counts as unusable: every event is dropped without further lines until
// a later load succeeds.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/SdkParameters.h"
#include "services/analytics/AnalyticsSchema.h"

namespace ZUM::Services::Analytics {

using EventParameters = engine::sdk::SdkParameters;
using ParamValueFunc = std::function<std::string(const std::string& param)>;

class AnalyticsEvents {
  public:
    static constexpr std::string_view SCHEMA_RESOURCE = "Services/analyticsSchema";

    /// Reads the resource SCHEMA_RESOURCE into a new schema, which replaces the old one.
    static void SyncEventsFromJson();
    /// The same from text (`source` names it in messages). False when it was refused.
    static bool LoadSchemaText(std::string_view text, std::string_view source = SCHEMA_RESOURCE);

    /// A schema is loaded and usable.
    static bool SchemaUsable();
    /// The loaded schema, or null.
    static const AnalyticsSchema* Schema();

    /// Some schema event's name equals `ev` exactly.
    static bool EventNameValid(std::string_view ev);
    /// The parameter names of the first schema event named `ev`, or null.
    static const std::vector<std::string>* GetEventsAnalyticsParams(std::string_view ev);
    /// A new map: each schema parameter of `ev` with its current value, in schema
    /// order; then every entry of `extraParameters` over it (the caller wins).
    static EventParameters UpdateWithParamValues(std::string_view ev,
                                                 const EventParameters* extraParameters);

    static void SetGetCurrentParamValueFunc(ParamValueFunc func);
    /// The current value of `param` through the installed callback. A callback that
    /// throws gives "" (the exception is logged).
    static std::string GetCurrentParamValue(const std::string& param);
};

}  // namespace ZUM::Services::Analytics
