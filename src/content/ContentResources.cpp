#include "content/ContentResources.h"

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"

namespace ZUM::Content {

ContentResources& ContentResources::Of(engine::Engine& engine) {
    return engine.Service<ContentResources>();
}

ContentResources* ContentResources::Current() {
    engine::Engine* e = engine::Engine::Current();
    return e ? &Of(*e) : nullptr;
}

namespace {

bool SafeRelative(std::string_view path) {
    if (path.empty()) return false;
    std::filesystem::path p{std::string(path)};
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::string StripBom(std::string text) {
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return text;
}

}  // namespace

std::optional<std::string> ContentResources::ReadFile(std::string_view path) const {
    if (!SafeRelative(path) || root_.empty()) return std::nullopt;
    for (const char* extension : {"", ".json", ".txt"}) {
        std::filesystem::path file = root_ / (std::string(path) + extension);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    return std::nullopt;
}

bool ContentResources::Exists(std::string_view path, std::initializer_list<const char*> extensions) const {
    if (reader_) return true;
    if (!SafeRelative(path) || root_.empty()) return false;
    std::error_code ec;
    if (std::filesystem::is_regular_file(root_ / std::string(path), ec)) return true;
    for (const char* extension : extensions)
        if (std::filesystem::is_regular_file(root_ / (std::string(path) + extension), ec)) return true;
    return false;
}

std::optional<std::string> ContentResources::ReadText(std::string_view path) const {
    std::optional<std::string> text = reader_ ? reader_(path) : ReadFile(path);
    if (!text) return std::nullopt;
    return StripBom(std::move(*text));
}

}  // namespace ZUM::Content
