// An animator: the named clips an object can play, with their lengths. Only the
// clip table is modelled so far (callers ask a clip's length by name); playback
// of keyed UI animations lives in the GUI animation components.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds
};

class Animator : public Component {
    VANTLE_COMPONENT(Animator)
  public:
    std::vector<AnimationClip> clips;

    /// The first clip with this name, if any.
    std::optional<AnimationClip> FindClip(std::string_view name) const {
        for (const auto& c : clips)
            if (c.name == name) return c;
        return std::nullopt;
    }
};

}  // namespace engine
