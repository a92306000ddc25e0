#include "app/scene/game/Playfield.h"

namespace app::game {

Playfield BuildPlayfield(engine::Engine& engine) {
    Playfield field;
    BuildBackground(engine);
    field.gm = &BuildGm(engine);
    field.beam = &BuildBeam(engine);
    field.arrow = &BuildArrowTemplates(engine, *field.beam);
    field.spawner = &BuildSpawner(engine, *field.arrow);
    BuildWalls(engine);
    field.holdIt = &BuildModeStrip(engine);
    // The world parent of the arrows' floating coin labels.
    engine.GetScene().CreateObject("Canvas");
    return field;
}

}  // namespace app::game
