/*
 * Keeps one resource reader per engine, made on first request, and turns a relative path into the
 * resource's text. A reader that has been set is asked alone: when it returns nothing, the
 * engine's folder is not tried.
 */
#include "content/ContentResources.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"

namespace ZUM::Content {

namespace {
struct ContentResourcesSlot {
    std::unique_ptr<ContentResources> instance;
};
}  // namespace

ContentResources& ContentResources::Of(engine::Engine& engine) {
    auto& slot = engine.Service<ContentResourcesSlot>();
    if (!slot.instance) slot.instance = std::make_unique<ContentResources>(&engine);
    return *slot.instance;
}

ContentResources* ContentResources::Current() {
    engine::Engine* e = engine::Engine::Current();
    return e ? &Of(*e) : nullptr;
}

std::optional<std::string> ContentResources::ReadText(std::string_view path) const {
    std::optional<std::string> text;
    if (reader_) {
        text = reader_(path);
    } else if (engine_) {
        const auto file =
            engine_->Service<engine::Resources>().Locate(path, engine::Resources::Kind::Text);
        if (file.empty()) return std::nullopt;
        // Binary mode keeps the bytes as stored, with no line-ending conversion.
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream out;
        out << in.rdbuf();
        text = out.str();
    }
    // Done after both branches, so text from a replacement reader loses its byte-order mark too.
    if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

}  // namespace ZUM::Content
