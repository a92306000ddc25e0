// The arrows' numbers per play mode and score: the spawn interval, the launch
// speed, the deflection range, the grey level of modes 3 and 3.5 and the red
// tip's alpha. Pure functions over one table of the modes (ARROW_MODES in
// ArrowRules.cpp: a row per mode, a column per rule), tested as a table of
// cases (RoundRulesTest). A number that is no mode gets the plain rules
// without a mode's offsets.
#pragma once

namespace Gameplay::ArrowRules {

/// Seconds between two spawns; zero or less means "the next frame".
float SpawnInterval(float tryb, int score, float przerwa);
/// Launch speed of a gameplay arrow in world units per second.
float LaunchSpeed(float tryb, int score, float basicVelocity);
/// The deflection's two ends in degrees: a magnitude drawn uniformly between them
/// (from = 5, to = 20 - score/5; above 75 points `to` falls below `from`).
struct DeflectionRange {
    float from;
    float to;
};
DeflectionRange Deflection(int score);
/// Grey level of a gameplay arrow in modes 3 and 3.5 (1 white at 0 points, 0 black at 20);
/// 1 in every other mode.
float GreyLevel(float tryb, int score);
/// Alpha of the red warning tip of an arrow activated now in a round.
float RedTipAlpha(float tryb, int score);
/// True for the modes whose every arrow spins (4).
bool SpinsEveryArrow(float tryb);

}  // namespace Gameplay::ArrowRules
