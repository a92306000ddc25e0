/*
 * Keeps the analytics schema and the parameter callback in a per-engine State and answers
 * questions about events from them. Loading goes through LoadSchemaText, which parses, stores and
 * then checks the limits; the lookups read the stored schema through Schema. UpdateWithParamValues
 * joins the schema's parameter names with values from the callback. With no engine running, loads
 * do nothing and lookups find nothing.
 */
#include "services/analytics/AnalyticsEvents.h"

#include <exception>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace ZUM::Services::Analytics {

namespace {

struct State {
    ParamValueFunc getCurrentParamValueFunc;
    std::optional<AnalyticsSchema> analyticsSchema;
};

State* Current() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? &engine->Service<State>() : nullptr;
}

void RefuseSchema(std::string_view source, std::string_view reason) {
    engine::log::Error(
        "Analytics schema {} cannot be used ({}): every analytics event is dropped "
        "until it is fixed",
        source, reason);
}

}  // namespace

void AnalyticsEvents::SyncEventsFromJson() {
    State* state = Current();
    if (!state) return;
    auto text = engine::Engine::Current()->Service<engine::Resources>().LoadText(SCHEMA_RESOURCE);
    if (!text) {
        // The resource loader has already said that it is missing.
        state->analyticsSchema.reset();
        RefuseSchema(SCHEMA_RESOURCE, "the resource could not be read");
        return;
    }
    // Blank text, such as two line breaks with spaces between them, is refused here with its own
    // reason and never reaches the parser.
    if (text->text.find_first_not_of(" \t\r\n") == std::string::npos) {
        state->analyticsSchema.reset();
        RefuseSchema(SCHEMA_RESOURCE, "the resource is empty");
        return;
    }
    LoadSchemaText(text->text, SCHEMA_RESOURCE);
}

bool AnalyticsEvents::LoadSchemaText(std::string_view text, std::string_view source) {
    State* state = Current();
    if (!state) return false;
    SchemaParseResult parsed = ParseAnalyticsSchema(text);
    // Stored before the check, so a failed parse also removes the schema that was in use; the old
    // one is not kept as a fallback.
    state->analyticsSchema = std::move(parsed.schema);
    if (!state->analyticsSchema) {
        RefuseSchema(source, parsed.error);
        return false;
    }
    // A schema that breaks the limits still works here, but the services behind the
    // SDKs would cut or drop such events: say so while it can be fixed.
    for (const std::string& problem : CheckSchemaLimits(*state->analyticsSchema)) {
        engine::log::Warning("Analytics schema {}: {}", source, problem);
    }
    return true;
}

bool AnalyticsEvents::SchemaUsable() {
    return Schema() != nullptr;
}

// The pointer refers into State, so the next load invalidates it, and likewise the list from
// GetEventsAnalyticsParams.
const AnalyticsSchema* AnalyticsEvents::Schema() {
    State* state = Current();
    return state && state->analyticsSchema ? &*state->analyticsSchema : nullptr;
}

bool AnalyticsEvents::EventNameValid(std::string_view ev) {
    const AnalyticsSchema* schema = Schema();
    return schema && schema->Find(ev) != nullptr;
}

const std::vector<std::string>* AnalyticsEvents::GetEventsAnalyticsParams(std::string_view ev) {
    const AnalyticsSchema* schema = Schema();
    const EventData* event = schema ? schema->Find(ev) : nullptr;
    return event ? &event->parameters : nullptr;
}

// If the schema lists deviceID and the callback gives "a1", extras of deviceID "b2" and levelID
// "3" yield deviceID "b2" and levelID "3". The callback still runs for a name the caller
// overrides. An unknown event yields the extras alone.
EventParameters AnalyticsEvents::UpdateWithParamValues(std::string_view ev,
                                                       const EventParameters* extraParameters) {
    EventParameters map;
    if (const auto* names = GetEventsAnalyticsParams(ev)) {
        for (const std::string& name : *names) map[name] = GetCurrentParamValue(name);
    }
    if (extraParameters) {
        for (const auto& [key, value] : *extraParameters) map[key] = value;
    }
    return map;
}

void AnalyticsEvents::SetGetCurrentParamValueFunc(ParamValueFunc func) {
    if (State* state = Current()) state->getCurrentParamValueFunc = std::move(func);
}

// With no callback installed the value is "". A throwing callback is logged at the Exception
// level, which AnalyticsManager's log sink forwards to the SDK wrappers.
std::string AnalyticsEvents::GetCurrentParamValue(const std::string& param) {
    State* state = Current();
    if (!state || !state->getCurrentParamValueFunc) return "";
    try {
        return state->getCurrentParamValueFunc(param);
    } catch (const std::exception& e) {
        engine::log::Exception("Analytics parameter {}: {}", param, e.what());
    } catch (...) {
        engine::log::Exception("Analytics parameter {}: unknown exception", param);
    }
    return "";
}

}  // namespace ZUM::Services::Analytics
