// The game's playfield, as scene data: the world objects a round plays with,
// one builder per piece. World units: the main camera's orthographic size is
// PLAYFIELD_HALF_HEIGHT, so the screen is 10 units high whatever its shape;
// widths follow the screen's aspect (taken from the Screen service when the
// scene is built). Art drawn for a 1080 x 1920 screen is ART_PIXELS_PER_UNIT
// pixels to a unit.
//
//   BuildGm             "gm": Gm (with the white "frontground" the field fades in from),
//                       gmk (with the cursor template "dotyk"), Highscores, TrybControl
//   BuildBeam           "xd": the beam with its face (tag "xd"), grab trigger, trails and cross
//   BuildArrowTemplates the arrow (body, tip "czubek", coin label), its burst and its stain
//   BuildSpawner        "Spawner": the pool of arrows under "Arrows"
//   BuildWalls          "WallsOfDeath": the boundary, outside the spawn ring on every screen
//   BuildModeStrip      "modesNumbers", "pointer", "modeText", "highscore", the "hold it" hint
//   BuildBackground     the playfield's backdrop, behind everything
//
// Builders only create objects and set fields; nothing runs until the scene loads.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace app::game {

inline constexpr float PLAYFIELD_HALF_HEIGHT = 5.0f;           // world units (camera size)
inline constexpr float ART_PIXELS_PER_UNIT = 1920.0f / 10.0f;  // art pixels per world unit

/// Sorting orders of the playfield's layers, back to front.
namespace layer {
inline constexpr int BACKGROUND = -100;
inline constexpr int STAINS = -10;
inline constexpr int FIELD_VEIL = -5;  // mode 3's darkness: over the stains, under the arrows
inline constexpr int MENU_TEXT = 0;
inline constexpr int ARROWS = 10;
inline constexpr int BURSTS = 20;
inline constexpr int BEAM = 30;
inline constexpr int CURSOR = 40;
inline constexpr int FRONTGROUND = 100;
}  // namespace layer

/// The render layer of the score picture's captions: the sharing camera draws it, the main
/// camera leaves it out.
inline constexpr int SCORE_PICTURE_LAYER = 5;

/// The screen's width in world units.
float PlayfieldWidth(engine::Engine& engine);
/// "sprites/<name>" at the art's pixels-per-unit, scaled by `scale`.
std::shared_ptr<const engine::Sprite> WorldSprite(engine::Engine& engine, std::string_view name,
                                                  float scale = 1.0f);

struct Playfield {
    engine::GameObject* gm = nullptr;
    engine::GameObject* beam = nullptr;
    engine::GameObject* arrow = nullptr;  // template
    engine::GameObject* spawner = nullptr;
    engine::GameObject* holdIt = nullptr;
};

void BuildBackground(engine::Engine& engine);
engine::GameObject& BuildGm(engine::Engine& engine);
engine::GameObject& BuildBeam(engine::Engine& engine);
engine::GameObject& BuildArrowTemplates(engine::Engine& engine, engine::GameObject& beam);
engine::GameObject& BuildSpawner(engine::Engine& engine, engine::GameObject& arrowTemplate);
void BuildWalls(engine::Engine& engine);
/// Returns the "hold it" hint.
engine::GameObject& BuildModeStrip(engine::Engine& engine);

/// Every piece above, in the order the scene needs them.
Playfield BuildPlayfield(engine::Engine& engine);

}  // namespace app::game
