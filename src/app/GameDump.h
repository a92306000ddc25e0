// The "game" block of the state dump: the round as the game sees it.
//
//   { "state": "Gameplay" (MainManager's state, null without one),
//     "mode": "GAME", "tryb": 1, "score", "hits", "coins", "coinsIndex",
//     "beamAngle": degrees (the beam body's rotation, unwrapped), "grabbed": bool,
//     "highscores": [slot 0 .. 5], "lockedModes": [2, 3, ...], "activeArrows": n,
//     "stainColors": ["#RRGGBB", ...] (the stains on the field, each colour once, sorted) }
//
// Scenes without the round (the sampler) have no "gm" object and no block.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>

namespace engine {
class Engine;
}

namespace app {

std::optional<nlohmann::ordered_json> DumpGame(engine::Engine& engine);

}  // namespace app
