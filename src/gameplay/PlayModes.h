// The play modes (RoundValues::tryb) by name. tryb holds exactly one of these
// numbers (the mode selector sets 1 to 5, the round turns 3 into 3.5), so they
// are compared exactly.
#pragma once

namespace Gameplay::PlayMode {

/// Arrows fly pointing along their flight.
inline constexpr float PLAIN = 1;
/// Arrows fly at any attitude.
inline constexpr float TUMBLING = 2;
/// Arrows darken to black by 20 points, some spin, the beam fades to black.
inline constexpr float DARK = 3;
/// Mode 3 from 20 points: black arrows, slower, two points a hit. Counts as DARK for
/// the high scores.
inline constexpr float DARK_DOUBLE = 3.5f;
/// Every arrow spins.
inline constexpr float SPINNING = 4;
/// The beam turns into a four-armed cross.
inline constexpr float CROSS = 5;

}  // namespace Gameplay::PlayMode
