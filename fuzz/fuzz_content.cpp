// Content data files come from the asset folder, which designers edit by hand:
// whatever bytes a file holds, loading it must either give an asset whose
// lists hold only well-typed records, or log an error and give none. Never a
// crash, a hang or an exception escaping.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/ContentManager.h"
#include "content/ContentResources.h"
#include "content/FontStyles.h"
#include "content/GuiContentData.h"
#include "content/InventoryContentData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::log::SetStderrEnabled(false);
    engine::Engine engine;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The first byte picks the asset, the rest is its file.
    const bool gui = size == 0 || (data[0] & 1) == 0;
    const std::string body = size ? text.substr(1) : text;
    ZUM::Content::ContentResources::Of(engine).SetReader(
        [&](std::string_view) -> std::optional<std::string> { return body; });
    if (gui) {
        auto asset = ZUM::Managers::ContentManager::OpenContentData<ZUM::Content::GuiContentData>();
        if (asset) {
            for (const auto& icon : asset->guiIcons.records)
                if (icon.asset) __builtin_trap();  // no resource folder: no sprite can load
            auto& object = engine.GetScene().CreateObject("m");
            object.AddComponent<ZUM::Managers::ContentManager>();
            object.AddComponent<Gui::FontStyles>().GetFontNames();
        }
    } else {
        auto asset =
            ZUM::Managers::ContentManager::OpenContentData<ZUM::Inventory::InventoryContentData>();
        if (asset)
            for (const auto& s : asset->splashes.records)
                if (s.parts < 1) __builtin_trap();
    }
    return 0;
}
