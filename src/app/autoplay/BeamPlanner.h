// BeamPlanner: how fast, and which way, the bot's finger should turn the beam.
//
// The bot sees the beam as a bar of `halfLength` through the centre and each
// arrow as a few points along its flight line: its tip (the point that must
// never touch the face) and its shaft (what the face should strike). For each
// candidate turning speed it rolls the scene forward in time, arrows flying
// straight and the beam turning at that speed, and notes which of an arrow's
// points the face meets first. The speed whose future strikes shafts soonest
// and meets no tip wins; ties go to the speed nearest the current one, as a
// hand keeps its motion. Pure geometry in world units and seconds: it holds
// nothing between calls.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace app::autoplay {

struct SeenArrow {
    engine::Vec2 position;  // the arrow's centre (its body)
    engine::Vec2 tip;       // the point of its tip
    engine::Vec2 velocity;  // world units per second
    float spin = 0;         // radians per second (the tip turns about the centre)
};

struct BeamView {
    float angle = 0;          // radians, of the bar's long axis
    float halfLength = 1.5f;  // world units
    float halfThickness = 0.1f;
    bool crossed = false;  // a second bar of the same size across the first (mode 5's cross)
};

struct PlannerLimits {
    float maxTurn = 18.0f;      // radians per second the hand can turn the beam
    float horizon = 2.5f;       // seconds looked ahead
    float step = 1.0f / 60.0f;  // seconds between looks
    int speeds = 25;            // candidate speeds from -maxTurn to maxTurn
};

/// The chosen turning speed in radians per second (positive: counterclockwise).
float PlanTurn(const BeamView& beam, float currentTurn, const std::vector<SeenArrow>& arrows,
               const PlannerLimits& limits);

/// What turning at `turn` would do to one arrow within the horizon: the time of its
/// first meeting with the face (seconds, or a negative value when it never meets)
/// and whether the tip is what meets it.
struct Meeting {
    float time = -1;
    bool tipFirst = false;
};
Meeting PredictMeeting(const BeamView& beam, float turn, const SeenArrow& arrow,
                       const PlannerLimits& limits);

}  // namespace app::autoplay
