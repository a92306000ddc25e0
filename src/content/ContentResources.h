// Where the content layer reads its resources from: content data, the
// localisation tables and text resources, by path relative to the asset folder
// ("Content/GuiContentData", "Localization/en-US", "Text/Eula").
//
// This is the content layer's one seam to the engine's resource loading: the
// app sets the asset folder (or a reader of its own) once at start-up, tests
// point it at a temporary folder. A path may leave out its extension: the exact
// name is tried first, then ".json", then ".txt". Absolute paths and paths that
// climb out of the folder ("..") are refused as not found.
//
// One per engine (engine.Service<ZUM::Content::ContentResources>()), main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace ZUM::Content {

class ContentResources {
public:
    /// Reads the whole text of a resource, or nothing when it does not exist.
    using Reader = std::function<std::optional<std::string>(std::string_view path)>;

    static ContentResources& Of(engine::Engine& engine);
    /// The current engine's; nullptr when no engine exists.
    static ContentResources* Current();

    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& Root() const { return root_; }
    /// Replaces file reading (for packed resources or tests); an empty reader restores it.
    void SetReader(Reader reader) { reader_ = std::move(reader); }

    /// The resource's text (a leading UTF-8 byte-order mark removed), or nothing.
    std::optional<std::string> ReadText(std::string_view path) const;

    /// Whether a file exists for `path` as it is or with one of `extensions` (never with a reader
    /// set: then every path counts as present, as the reader decides what exists).
    bool Exists(std::string_view path, std::initializer_list<const char*> extensions) const;

private:
    std::optional<std::string> ReadFile(std::string_view path) const;

    std::filesystem::path root_;
    Reader reader_;
};

}  // namespace ZUM::Content
