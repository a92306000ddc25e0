// The interstitial step counter: each call for an interstitial at an allowed
// placement counts one step; the condition is met once `Target` steps are
// counted. Showing an interstitial (or returning from a rewarded advert) resets it.
#pragma once

#include <algorithm>
#include <cstdint>

namespace ZUM::Services::Ads {

struct InterstitialSteps {
    std::int32_t steps = 0;
    std::int32_t target = 1;

    InterstitialSteps() = default;
    InterstitialSteps(std::int32_t target_, std::int32_t steps_) : steps(steps_), target(target_) {}

    /// The steps needed: at least 1.
    std::int32_t Target() const { return std::max(target, 1); }
    bool ConditionMet() const { return steps >= Target(); }
    void Inc() { ++steps; }
    void Dec() { --steps; }
    void Reset() { steps = 0; }
    void SetReady() { steps = Target(); }
};

}  // namespace ZUM::Services::Ads
