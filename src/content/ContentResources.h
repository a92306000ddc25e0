// Where the content layer reads its resources from: content data, the
// localisation tables and text resources, by path relative to the asset folder
// ("Content/GuiContentData", "Localization/en-US", "Text/Eula").
//
// By default it reads through the engine's resources (engine::Resources: the
// asset folder the app sets, extensions optional, paths that leave the folder
// refused). A reader of its own replaces that (packed resources, fuzzers).
// Reading here logs nothing: each caller reports a missing resource in its own
// words.
//
// One per engine (engine.Service<ZUM::Content::ContentResources>()), main thread only.
#pragma once

#include <functional>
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

    explicit ContentResources(engine::Engine* engine = nullptr) : engine_(engine) {}

    static ContentResources& Of(engine::Engine& engine);
    /// The current engine's; nullptr when no engine exists.
    static ContentResources* Current();

    /// Replaces reading through the engine's resources; an empty reader restores it.
    void SetReader(Reader reader) { reader_ = std::move(reader); }

    /// The resource's text (a leading UTF-8 byte-order mark removed), or nothing.
    std::optional<std::string> ReadText(std::string_view path) const;

  private:
    engine::Engine* engine_;
    Reader reader_;
};

}  // namespace ZUM::Content
