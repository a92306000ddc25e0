// Start-up wiring of text for a run: the fonts in the asset folder's "fonts/"
// and the inline sprite sheets the game's texts name ("currency_right" and
// "gc_gui", both the coin). Call once after the engine's resource folder is set.
#pragma once

namespace engine {
class Engine;
}

namespace ZUM::Content {

void SetUpText(engine::Engine& engine);

}  // namespace ZUM::Content
