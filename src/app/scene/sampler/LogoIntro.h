// The sampler's skeletal logo: the game's emblem (a splash, the beam on its
// hub, two arrows flying at it and the word VANTLE) as a rig of UI images
// animated by skeleton data built in code.
//
//   "intro"  2.1 s, once: the splash bursts open, the beam spins in and
//            stretches out, the hub pops on, the arrows shoot in from the top
//            corners and the title drops into place. Nothing shows during its
//            first INTRO_LEAD seconds, which the starter keeps hidden anyway.
//   "idle"   3.2 s, looping: the beam sways, the arrows bob along their flight,
//            the splash breathes and the title floats. It starts and ends in
//            the setup pose, where the intro ends, so neither change jumps.
//
// The eased moves are sampled into keys 1/60 s apart (the runtime blends keys
// linearly), so they stay smooth at 60 frames a second.
#pragma once

#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"

namespace app::sampler {

inline constexpr float LOGO_INTRO_SECONDS = 2.1f;
inline constexpr float LOGO_IDLE_SECONDS = 3.2f;
/// Intro time before anything appears.
inline constexpr float INTRO_LEAD = 0.35f;

/// The logo's skeleton: bones, slots and the "intro" and "idle" animations.
engine::anim::SkeletonDataPtr MakeLogoSkeleton();

/// The logo rig "Logo" (SkeletonRig with its parts bound, SkeletalAnimStarter, alpha group)
/// centred in `parent`; returns its object.
engine::GameObject& AddLogoRig(engine::GameObject& parent);

}  // namespace app::sampler
