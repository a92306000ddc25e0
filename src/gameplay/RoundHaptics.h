// The round's vibrations, felt only with the Vibration setting on
// (ZUM::Managers::Vibrate): one short, strong pulse when a tip reaches the
// beam's face and the round is lost, a lighter, shorter one for the combo
// bonus of the sixth hit in a row. Lengths matter most: a browser's vibrator
// knows no strengths.
#pragma once

#include <chrono>

namespace Gameplay::RoundHaptics {

inline constexpr std::chrono::milliseconds LOSS_LENGTH{120};
inline constexpr float LOSS_STRENGTH = 1.0f;  // 0..1
inline constexpr std::chrono::milliseconds BONUS_LENGTH{35};
inline constexpr float BONUS_STRENGTH = 0.4f;  // 0..1

}  // namespace Gameplay::RoundHaptics
