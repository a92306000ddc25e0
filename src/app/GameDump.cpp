#include "app/GameDump.h"

#include "app/harness/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/BelkaMovement.h"
#include "gameplay/Gm.h"
#include "gameplay/Highscores.h"
#include "gameplay/MainManager.h"
#include "gameplay/TrybControl.h"
#include "gameplay/spawner.h"

namespace app {

std::optional<nlohmann::ordered_json> DumpGame(engine::Engine& engine) {
    using nlohmann::ordered_json;
    engine::Scene& scene = engine.GetScene();
    if (!scene.Find("gm")) return std::nullopt;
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
    for (std::size_t m = 0; m < blocked.size(); ++m)
        if (blocked[m]) locked.push_back(m);
    game["lockedModes"] = std::move(locked);
    game["activeArrows"] = Gameplay::spawner::ActiveArrows();
    return game;
}

}  // namespace app
