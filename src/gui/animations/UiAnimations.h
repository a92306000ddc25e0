// UiAnimations: the keyframe engine of the GUI. A component holding named
// animations (sequences of AnimationPoints); Animate(trigger) plays the
// matching ones point after point, each point interpolating from wherever the
// object is when the point begins towards the point's targets.
//
// Order and lifetime:
// - Animate stops the remembered routine first. A single point of time 0 is
//   applied at once (no routine, no post action); anything else runs as a
//   routine on this component that waits for the alpha group, then for each
//   point waits for the end of the frame, builds the point's step and end
//   actions from the object's state at that moment, steps them at the end of
//   every frame for `time` seconds (real time when useUnscaledTime) and ends
//   with the end action, which sets the exact final values.
// - The alpha group is looked up when the component starts (and when an alpha
//   channel first needs it); an object without one never runs a timed animation.
// - A timed animation asked for while this object is being activated, before
//   this component's own activation (another component's activation hook),
//   starts when this component activates; on an inactive object it is not
//   played (a warning says so); instant ones always apply.
// - Deactivation stops the animation and, with startInvisible, sets alpha 0.
// - The post action (Then) runs once when a timed, non-looping animation ends;
//   it is taken off before it runs, so it may start (and Then) another animation.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "gui/animations/AnimFunc.h"
#include "gui/animations/AnimationPoint.h"

namespace Gui {

class UiAnimations : public engine::Component {
    VANTLE_COMPONENT(UiAnimations)
  public:
    using PostAction = std::function<void(UiAnimations&)>;

    /// A point's per-frame step (given t in 0...1) and its end (the exact final values).
    struct AnimActions {
        std::function<void(float)> step;
        std::function<void()> end;
    };

    // --- editor-set fields ---
    std::vector<Animation> animations;
    /// Positions are the anchored position in the parent rectangle (x, y; z reads 0).
    bool useLocalPos = false;
    /// Alpha 0 when the component starts and whenever it is deactivated.
    bool startInvisible = false;
    /// Time steps with real time instead of scaled game time.
    bool useUnscaledTime = true;
    /// Base of the scale targets.
    engine::Vec3 originScale{1, 1, 1};
    /// Base of the rotation targets (degrees; z is the one a 2D object has).
    engine::Vec3 originEulerAngles{0, 0, 0};

    // --- state ---
    /// The last movement destination read from a destination object.
    engine::Vec3 destination{};
    /// The object's position when that destination was read.
    engine::Vec3 startPosition{};
    /// The alpha group of this object (none until found).
    engine::Ref<engine::CanvasGroup> canvas;
    /// One-shot start position for the next movement point with a destination; zero means none.
    engine::Vec3 forcedStartPos{};

    UiAnimations() = default;
    UiAnimations(const UiAnimations& other);

    // --- playing ---
    UiAnimations& Animate(std::string_view triggerName);
    /// Sets the one-shot start position, then Animate(triggerName).
    UiAnimations& Animate(engine::Vec3 forcedStart, std::string_view triggerName);
    /// Animate(triggerName) on every UiAnimations of this object, when the object is active.
    void AnimateTrigger(std::string_view triggerName);
    /// Stops and forgets the running animation; the post action stays stored.
    void StopAnimation();
    bool AnimationIsRunning() const { return animationRunning_; }

    /// Replaces the stored post action.
    UiAnimations& Then(PostAction action);
    UiAnimations& Then(std::function<void()> action);
    void ClearThen() { postAction_ = nullptr; }

    // --- lengths ---
    /// Sum of the point times of the first animation whose trigger is exactly `animName`;
    /// 0 (with a warning) when none is, so a caller waiting by it goes on at once.
    float GetAnimationLength(std::string_view animName) const;
    /// Spreads `animLenght` evenly over the points of the first animation named exactly so.
    void SetAnimationLenght(std::string_view animName, float animLenght);

    // --- interpolation ---
    static bool IsPostMovementFunction(AnimFunc functionType);
    static bool IsPostMovementFunction(std::int32_t functionType);
    /// smoothStep: smooth step; springX: spring; every other function: linear.
    static float Interpolate(float from, float to, float t, AnimFunc functionType);
    /// Per component: see AnimFunc (linear clamps; springs on the axes they name).
    static engine::Vec3 Interpolate(engine::Vec3 from, engine::Vec3 to, float t,
                                    AnimFunc functionType);
    /// place plus a wobble of size previousDistanceFactor on the axes the function names; z
    /// never changes. Throws std::invalid_argument for a function that is not post-movement.
    static engine::Vec3 InterpolatePostMovement(engine::Vec3 place, float t, AnimFunc functionType,
                                                engine::Vec3 previousDistanceFactor);
    /// x and y from `from` towards `to`, each with its own t, unclamped; z kept from `from`.
    static engine::Vec3 Vector3LerpUnclamped(engine::Vec3 from, engine::Vec2 to, engine::Vec2 t);

    /// Builds a point's actions from the object's state now (see the channels in the .cpp).
    AnimActions GetAnimActions(const AnimationPoint& point);

    // --- hooks ---
    void OnActivated() override;
    void OnBeforeFirstFrame() override;
    void OnDeactivated() override;
    void RemapReferences(engine::ReferenceRemapper& map) override;

  private:
    engine::Routine RunAnimation(std::size_t index, std::uint64_t serial);
    engine::Routine AnimateObjectIEnumerator(AnimationPoint point);
    engine::Routine AnimationBase(float time, std::function<void(float)> step);

    void StartTimed(std::size_t index);
    void ForgetRunning();
    double Now() const;
    engine::CanvasGroup* AlphaGroup();
    void ApplyStartInvisible();
    engine::Vec3 Position() const;
    void SetPosition(engine::Vec3 position);

    engine::RoutineHandle runningRoutine_;
    bool animationRunning_ = false;
    std::uint64_t runningSerial_ = 0;  // which started routine is the remembered one
    std::uint64_t lastSerial_ = 0;
    std::optional<std::size_t> pendingStart_;  // asked for while this object was activating
    PostAction postAction_;
};

}  // namespace Gui
