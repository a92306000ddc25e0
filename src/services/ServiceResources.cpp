/*
 * Finds a text resource under the asset folder and returns its content. The root comes from the
 * current engine's ServiceResources, so it must be set before the first read; without an engine or
 * a root, each path is reported as not found.
 */
#include "services/ServiceResources.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ZUM::Services {

namespace {

// Resources are small text files; anything larger is not one of ours.
constexpr std::uintmax_t MAX_RESOURCE_BYTES = 4u << 20;

}  // namespace

std::optional<std::string> ReadResourceText(std::string_view path) {
    engine::Engine* engine = engine::Engine::Current();
    const auto& root = engine ? engine->Service<ServiceResources>().Root() : std::nullopt;
    // Resource paths are relative names inside the asset folder, never absolute or upward.
    const std::filesystem::path relative{std::string(path)};
    // An empty path is refused because appending ".json" would otherwise look for a file with that
    // bare name.
    bool inside = !path.empty() && relative.is_relative();
    for (const auto& part : relative) inside = inside && part != "..";
    if (root && inside) {
        // The first existing file decides: an empty ".json" ends the search with an error even if
        // a ".txt" stands beside it.
        for (const char* extension : {".json", ".txt", ""}) {
            std::filesystem::path file = *root / relative;
            file += extension;
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            const auto size = std::filesystem::file_size(file, ec);
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            // The size is checked before reading, so an oversized file leaves the text empty and
            // takes the same error path as an empty one.
            if (!ec && size <= MAX_RESOURCE_BYTES && in) text << in.rdbuf();
            if (text.str().empty()) {
                engine::log::Error(fmt::format("{} - is empty or invalid", path));
                return std::nullopt;
            }
            return text.str();
        }
    }
    engine::log::Error(fmt::format("{} - not found in Resources", path));
    return std::nullopt;
}

}  // namespace ZUM::Services
