/*
 * Builds one ordered JSON object from two sources: the static values of the gameplay classes, and
 * objects looked up in the live scene, such as the beam's body and the stain sprites. The scene is
 * checked before any gameplay value is read, so one without the round's object yields no block at
 * all. The angle and the mode number pass through harness::StableNumber, and colours through a hex
 * helper, before they are stored.
 */
#include "app/GameDump.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/harness/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/BelkaMovement.h"
#include "gameplay/Gm.h"
#include "gameplay/Highscores.h"
#include "gameplay/MainManager.h"
#include "gameplay/SceneNames.h"
#include "gameplay/TrybControl.h"
#include "gameplay/spawner.h"

namespace app {

namespace {

/// "#RRGGBB" of a colour's red, green and blue.
std::string Hex(engine::Color c) {
    // Clamping comes before scaling so that a channel outside 0 to 1 still fits two digits: 1.2
    // gives FF, and 0.5 gives 127.5, rounded to 128, written 80.
    const auto byte = [](float v) { return std::lround(std::clamp(v, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

}  // namespace

std::optional<nlohmann::ordered_json> DumpGame(engine::Engine& engine) {
    using nlohmann::ordered_json;
    engine::Scene& scene = engine.GetScene();
    if (!scene.Find(Gameplay::SceneNames::GM)) return std::nullopt;
    ordered_json game;
    using ZUM::Managers::MainManager;
    if (MainManager::Prepared())
        game["state"] = std::string(ZUM::Managers::NameOf(MainManager::Instance()->state));
    else
        game["state"] = nullptr;
    game["mode"] = Gameplay::Gm::mode();
    game["tryb"] = harness::StableNumber(Gameplay::Gm::tryb());
    game["score"] = Gameplay::Gm::Score();
    game["hits"] = Gameplay::Gm::hits();
    game["coins"] = Gameplay::Gm::coins();
    game["coinsIndex"] = Gameplay::Gm::coinsIndex();
    double angle = 0;
    // The first beam that has a body supplies the angle; beams without one are passed over, and if
    // none has a body the angle stays 0.
    for (auto* beam : scene.FindAll<Gameplay::BelkaMovement>(true))
        if (auto* body = beam->Object().GetComponent<engine::Rigidbody2D>()) {
            angle = body->Rotation();
            break;
        }
    game["beamAngle"] = harness::StableNumber(angle);
    game["grabbed"] = Gameplay::BelkaMovement::rotationEnabled();
    game["highscores"] = Gameplay::Highscores::highscores();
    ordered_json locked = ordered_json::array();
    const auto& blocked = Gameplay::TrybControl::isBlocked();
    // The list holds the indices of the set flags, in rising order: {false, false, true, true}
    // becomes [2, 3].
    for (std::size_t m = 0; m < blocked.size(); ++m)
        if (blocked[m]) locked.push_back(m);
    game["lockedModes"] = std::move(locked);
    game["activeArrows"] = Gameplay::spawner::ActiveArrows();
    // The colours the bursts left on the field (the selected splash's), each once.
    std::set<std::string> stains;
    scene.ForEachObject(false, [&stains](engine::GameObject& o) {
        if (o.Name() != "slad(Clone)") return;
        if (auto* sprite = o.GetComponent<engine::SpriteRenderer>())
            stains.insert(Hex(sprite->GetColor()));
    });
    game["stainColors"] = stains;
    return game;
}

}  // namespace app
