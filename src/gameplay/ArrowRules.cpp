#include "gameplay/ArrowRules.h"

#include <algorithm>
#include <array>

#include "gameplay/Gm.h"
#include "gameplay/PlayModes.h"

namespace Gameplay::ArrowRules {

namespace {
/// What each play mode does to the arrows.
struct ArrowModeRow {
    float mode;
    float intervalScale;    // times przerwa: the interval at 0 points
    float pointsPerSecond;  // points that take one second off the interval
    float speedOffset;      // world units per second over basicVelocity
    bool darkens;           // arrows grey to black by pointsFor3_5
    bool redTipFades;       // the red tip fades over the first 20 points
    bool spinsEveryArrow;
};

// clang-format off
constexpr std::array<ArrowModeRow, 6> ARROW_MODES{{
    //  mode                  interval  points/s  speed   darkens  red tip fades  every arrow spins
    {PlayMode::PLAIN,        1,        40,       0,      false,   true,          false},
    {PlayMode::TUMBLING,     1,        38,       0.05f,  false,   true,          false},
    {PlayMode::DARK,         1,        36,       0.1f,   true,    false,         false},
    {PlayMode::DARK_DOUBLE,  2,        36,       -0.4f,  true,    false,         false},
    {PlayMode::SPINNING,     1,        34,       0.15f,  false,   false,         true},
    {PlayMode::CROSS,        1,        32,       0.2f,   false,   false,         false},
}};
// clang-format on

const ArrowModeRow* ArrowModeRowOf(float tryb) {
    for (const ArrowModeRow& row : ARROW_MODES)
        if (row.mode == tryb) return &row;
    return nullptr;
}
}  // namespace

float SpawnInterval(float tryb, int score, float przerwa) {
    const ArrowModeRow* row = ArrowModeRowOf(tryb);
    if (!row) return przerwa;
    return row->intervalScale * przerwa - static_cast<float>(score) / row->pointsPerSecond;
}

float LaunchSpeed(float tryb, int score, float basicVelocity) {
    const float bonus = static_cast<float>(score) / 100.0f;
    const ArrowModeRow* row = ArrowModeRowOf(tryb);
    return basicVelocity + (row ? row->speedOffset : 0.0f) + bonus;
}

DeflectionRange Deflection(int score) {
    return {5.0f, 20.0f - static_cast<float>(score) / 5.0f};
}

float GreyLevel(float tryb, int score) {
    const ArrowModeRow* row = ArrowModeRowOf(tryb);
    if (!row || !row->darkens) return 1.0f;
    const float g = 1.0f - static_cast<float>(score) / static_cast<float>(Gm::pointsFor3_5);
    return std::clamp(g, 0.0f, 1.0f);
}

float RedTipAlpha(float tryb, int score) {
    const ArrowModeRow* row = ArrowModeRowOf(tryb);
    if (row && row->redTipFades)
        return std::clamp(1.0f - static_cast<float>(score) / 20.0f, 0.0f, 1.0f);
    return 1.0f;
}

bool SpinsEveryArrow(float tryb) {
    const ArrowModeRow* row = ArrowModeRowOf(tryb);
    return row && row->spinsEveryArrow;
}

}  // namespace Gameplay::ArrowRules
