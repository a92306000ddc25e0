#include "engine/json/FieldJson.h"

#include <fmt/format.h>

#include "engine/json/JsonDepth.h"

namespace engine::json {

namespace detail {

std::string JsonPath::ToString() const {
    std::vector<const JsonPath*> chain;
    // Climbs from the value to the root, which has no parent, key or index and is left out. The
    // reversed chain then gives text such as "items[3].id".
    for (const JsonPath* p = this; p && (p->parent || p->isIndex || !p->key.empty()); p = p->parent)
        chain.push_back(p);
    if (chain.empty()) return "the top level";
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->isIndex) {
            out += fmt::format("[{}]", (*it)->index);
        } else {
            if (!out.empty()) out += '.';
            out += (*it)->key;
        }
    }
    return out;
}

void Mismatch(const JsonPath& at, std::string_view expected, const nlohmann::json& found) {
    throw JsonReadError(
        fmt::format("{}: expected {}, found {}", at.ToString(), expected, found.type_name()));
}

void AppendUnknownKeys(const KeepsUnknownKeys& record, nlohmann::ordered_json& out) {
    const nlohmann::json& kept = record.UnknownKeys();
    // Null means that nothing was kept.
    if (!kept.is_object()) return;
    for (const auto& [key, v] : kept.items())
        if (!out.contains(key)) out.emplace(key, nlohmann::ordered_json(v));
}

void KeepUnknownKeys(const nlohmann::json& in, const std::vector<std::string_view>& listed,
                     KeepsUnknownKeys& record) {
    // Stays null when every key is listed, which also clears keys kept by an earlier read.
    nlohmann::json kept;
    for (const auto& [key, v] : in.items()) {
        bool known = false;
        for (std::string_view name : listed) known = known || name == key;
        if (!known) kept[key] = v;
    }
    record.SetUnknownKeys(std::move(kept));
}

}  // namespace detail

nlohmann::json ParseJson(std::string_view text) {
    if (NestsDeeperThan(text)) throw JsonReadError(fmt::format("not read: {}", TooDeepText()));
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw JsonReadError(fmt::format("not valid JSON: {}", e.what()));
    }
}

}  // namespace engine::json
