// The application's side of the adverts: which network a run uses (from
// --ads and --ads-config) and the "ads" block of the state dump.
//
// The local test ad network is the engine's ad-mediation SDK (engine/sdk):
// it draws its adverts with the engine's own UI canvas and needs nothing of
// the game, the way a platform SDK draws over the game. The ads manager and
// its wrappers (services/ads) see only the SDK interface; this file is the one
// place that picks the SDK or the empty wrapper, so neither layer knows the other.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "app/Options.h"

namespace engine {
class Engine;
}

namespace app {

/// Installs the run's advertising set-up in the engine, before the scene loads:
/// `--ads test` the test ad network with its settings, `--ads none` the empty wrapper.
void SetUpAds(engine::Engine& engine, const Options& options);

/// {"network", "interstitial": {"ready", "showing"}, "rewarded": {"ready", "showing",
///  "granted"}, "banner": {"created", "visible"}}; nothing without an ads manager.
std::optional<nlohmann::ordered_json> DumpAds(engine::Engine& engine);

}  // namespace app
