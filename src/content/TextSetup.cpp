/*
 * Prepares the given engine's text services: the font folder is added only when a resource root is
 * set, while the inline sheet names are mapped either way.
 */
#include "content/TextSetup.h"

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/InlineSprites.h"

namespace ZUM::Content {

void SetUpText(engine::Engine& engine) {
    const auto& root = engine.Service<engine::Resources>().Root();
    if (!root.empty()) engine::text::FontLibrary::Of(engine).AddSearchFolder(root / "fonts");
    auto& sheets = engine::text::InlineSprites::Of(engine);
    sheets.MapSheet("currency_right", "sprites/coin");
    sheets.MapSheet("gc_gui", "sprites/coin");
}

}  // namespace ZUM::Content
