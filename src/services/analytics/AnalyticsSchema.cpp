/*
 * Handles the schema in two separate passes. ParseAnalyticsSchema checks the JSON types and stops
 * at the first wrong one, while CheckSchemaLimits takes a schema already built and gathers its
 * breaches of the naming and size rules. A text can therefore parse and still have problems, such
 * as an event without a name. Neither pass keeps state between calls, so the caller decides what
 * to do with the result.
 */
#include "services/analytics/AnalyticsSchema.h"

#include "engine/json/JsonObject.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

namespace ZUM::Services::Analytics {

namespace {

// Plain ASCII ranges, so the answer does not depend on the locale and a negative char is simply
// not a letter.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Reads an optional list of names; false with `error` set when it is not one.
bool ReadNames(const nlohmann::json& event, const char* key, std::size_t index,
               std::vector<std::string>& out, std::string& error) {
    // A key that is absent or null leaves the list as it is and counts as success.
    auto it = event.find(key);
    if (it == event.end() || it->is_null()) return true;
    if (!it->is_array()) {
        error = fmt::format("events[{}].{} must be an array of texts", index, key);
        return false;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& name = (*it)[i];
        if (!name.is_string()) {
            error = fmt::format("events[{}].{}[{}] must be a text", index, key, i);
            return false;
        }
        // Names are appended as they are read, so a failure further on leaves a partly filled
        // list; the parser then drops the whole entry.
        out.push_back(name.get<std::string>());
    }
    return true;
}

}  // namespace

const EventData* AnalyticsSchema::Find(std::string_view name) const {
    // The pointer returned points into the events vector, so it is valid only until that vector
    // changes or the schema goes away.
    for (const EventData& e : events)
        if (e.name == name) return &e;
    return nullptr;
}

SchemaParseResult ParseAnalyticsSchema(std::string_view text) {
    SchemaParseResult result;
    std::optional<nlohmann::json> parsed = engine::json::ParseJsonObject(text, result.error);
    if (!parsed) return result;
    nlohmann::json& doc = *parsed;
    // Built apart from the result and moved in at the very end, so an early return leaves
    // result.schema empty.
    AnalyticsSchema schema;
    auto events = doc.find("events");
    if (events != doc.end() && !events->is_null()) {
        if (!events->is_array()) {
            result.error = "\"events\" must be an array";
            return result;
        }
        for (std::size_t i = 0; i < events->size(); ++i) {
            const auto& entry = (*events)[i];
            if (!entry.is_object()) {
                result.error = fmt::format("events[{}] must be an object", i);
                return result;
            }
            EventData data;
            // A missing name is accepted here and stays empty; CheckSchemaLimits reports it later.
            auto name = entry.find("name");
            if (name != entry.end() && !name->is_null()) {
                if (!name->is_string()) {
                    result.error = fmt::format("events[{}].name must be a text", i);
                    return result;
                }
                data.name = name->get<std::string>();
            }
            // The second list is not read once the first has failed, so the error kept is that of
            // the first bad value.
            if (!ReadNames(entry, "parameters", i, data.parameters, result.error) ||
                !ReadNames(entry, "callerParameters", i, data.callerParameters, result.error)) {
                return result;
            }
            schema.events.push_back(std::move(data));
        }
    }
    result.schema = std::move(schema);
    return result;
}

bool IsValidAnalyticsName(std::string_view name) {
    // The emptiness test must come first, since front() on an empty view is undefined.
    if (name.empty() || name.size() > MAX_NAME_LENGTH || !IsLetter(name.front())) return false;
    for (char c : name)
        if (!IsLetter(c) && !IsDigit(c) && c != '_') return false;
    return true;
}

std::vector<std::string> CheckSchemaLimits(const AnalyticsSchema& schema) {
    std::vector<std::string> problems;
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 0; i < schema.events.size(); ++i) {
        const EventData& e = schema.events[i];
        // An entry without a name is labelled by its zero-based position: the third one becomes
        // "events[2]".
        const std::string label =
            e.name.empty() ? fmt::format("events[{}]", i) : fmt::format("event '{}'", e.name);
        if (!IsValidAnalyticsName(e.name)) {
            problems.push_back(
                fmt::format("{}: the name must be 1 to {} letters, digits or underscores, "
                            "starting with a letter",
                            label, MAX_NAME_LENGTH));
        }
        // Tested apart from the character rule, so an empty name yields both problems, and a
        // second empty name a third one as a duplicate.
        if (!e.name.starts_with(EVENT_NAME_PREFIX)) {
            problems.push_back(
                fmt::format("{}: the name must begin with \"{}\"", label, EVENT_NAME_PREFIX));
        }
        if (!seen.insert(e.name).second) {
            problems.push_back(
                fmt::format("{}: listed more than once (only the first entry is used)", label));
        }
        // A set, so a name found in both lists counts once towards the limit: 25 different names
        // pass, 26 are reported.
        std::set<std::string, std::less<>> names;
        for (const auto* list : {&e.parameters, &e.callerParameters}) {
            for (const std::string& p : *list) {
                if (!IsValidAnalyticsName(p)) {
                    problems.push_back(
                        fmt::format("{}: parameter '{}' must be 1 to {} letters, digits or "
                                    "underscores, starting with a letter",
                                    label, p, MAX_NAME_LENGTH));
                }
                names.insert(p);
            }
        }
        if (names.size() > MAX_EVENT_PARAMETERS) {
            problems.push_back(fmt::format("{}: {} parameters, more than the {} allowed", label,
                                           names.size(), MAX_EVENT_PARAMETERS));
        }
    }
    return problems;
}

}  // namespace ZUM::Services::Analytics
