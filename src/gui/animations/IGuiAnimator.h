// IGuiAnimator: the click and appearance effect a button asks of the animator
// on its object (ZumGuiAnimator implements it).
#pragma once

#include <functional>

namespace Gui {

class IGuiAnimator {
  public:
    virtual ~IGuiAnimator() = default;
    /// Puts the object into its pose before it first appears.
    virtual void Prepare() = 0;
    /// Plays the click effect, running `action` when it ends (at once when there is none).
    virtual void BounceClick(std::function<void()> action) = 0;
};

}  // namespace Gui
