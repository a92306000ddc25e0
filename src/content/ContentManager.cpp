/*
 * Loads content assets by type name and derives the icon map and the event name list from the GUI
 * asset. Opened assets and icons sit in one engine service, so the static calls share them, while
 * event names belong to each manager instance. Both sync steps open the same asset, so the second
 * normally gets the cached result of the first, even a failed one.
 */
#include "content/ContentManager.h"

#include <fmt/format.h>

#include "content/ContentResources.h"
#include "content/GuiContentData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/JsonDepth.h"
#include "engine/resources/Resources.h"

namespace ZUM::Managers {

namespace {

// Per engine: the opened assets (nullptr for ones found missing or broken) and the icon map.
struct ContentState {
    std::map<std::string, std::shared_ptr<Content::ContentDataBase>, std::less<>> opened;
    std::map<std::string, Content::ContentSpritePtr, std::less<>> iconSprites;
};

ContentState* State() {
    engine::Engine* e = engine::Engine::Current();
    return e ? &e->Service<ContentState>() : nullptr;
}

}  // namespace

std::shared_ptr<Content::ContentDataBase> ContentManager::OpenContentData(
    std::string_view typeName,
    const std::function<std::shared_ptr<Content::ContentDataBase>()>& make) {
    ContentState* state = State();
    auto* resources = Content::ContentResources::Current();
    if (!state || !resources) return nullptr;
    // A stored nullptr is returned too, so a failed asset is neither read nor logged again until
    // ForgetOpenedContent.
    if (auto it = state->opened.find(typeName); it != state->opened.end()) return it->second;

    const std::string path = fmt::format("Content/{0}", typeName);
    std::shared_ptr<Content::ContentDataBase> asset;
    if (std::optional<std::string> text = resources->ReadText(path)) {
        nlohmann::json data = engine::json::ParseOrDiscard(*text);
        if (data.is_discarded()) {
            engine::log::Error("{0} - is empty or invalid: not valid JSON", path);
        } else {
            asset = make();
            asset->name = std::string(typeName);
            try {
                auto& sprites = engine::Engine::Current()->Service<engine::Resources>();
                asset->Load(data, path,
                            [&sprites](const std::string& sprite) -> Content::ContentSpritePtr {
                                // Null here makes the reader report the sprite path as a content
                                // error, which rejects the whole asset.
                                if (sprites.Locate(sprite, engine::Resources::Kind::Image).empty())
                                    return nullptr;
                                return sprites.LoadSprite(sprite);
                            });
            } catch (const Content::ContentError& e) {
                engine::log::Error("{0} (the asset counts as missing)", e.what());
                // Loading may have stopped partway, so the half-filled asset is dropped.
                asset.reset();
            }
        }
    } else {
        engine::log::Error(path + " - not found in Resources");
    }
    state->opened.emplace(std::string(typeName), asset);
    return asset;
}

void ContentManager::ForgetOpenedContent() {
    // Only the cache is emptied: callers keep the assets they hold, and the icon map stays as it
    // was until the next SyncIconSprites.
    if (ContentState* state = State()) state->opened.clear();
}

Content::ContentSpritePtr ContentManager::GetIconSprite(std::string_view name) {
    ContentState* state = State();
    if (!state) return nullptr;
    auto it = state->iconSprites.find(name);
    return it == state->iconSprites.end() ? nullptr : it->second;
}

void ContentManager::SyncAssets() {
    SyncIconSprites();
    SyncGuiEvents();
}

void ContentManager::SyncIconSprites() {
    ContentState* state = State();
    if (!state) return;
    // Cleared before opening, so a failed open leaves no icons from an earlier sync.
    state->iconSprites = {};
    auto gui = OpenContentData<Content::GuiContentData>();
    if (!gui) return;
    for (const auto& icon : gui->guiIcons.records) {
        if (icon.id.empty()) continue;  // an empty entry names nothing
        // With duplicate ids the last record wins.
        state->iconSprites[icon.id] = icon.asset;
    }
}

void ContentManager::SyncGuiEvents() {
    guiEventsNames.clear();
    auto gui = OpenContentData<Content::GuiContentData>();
    if (!gui) return;
    // Empty ids are kept here, unlike in the icon map, so positions match the record list.
    for (const auto& event : gui->guiEvents.records) guiEventsNames.push_back(event.id);
}

}  // namespace ZUM::Managers
