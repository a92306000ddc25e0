/*
 * Plays named sequences of animation points that move, rotate, scale and fade one object. Animate
 * finds the sequence and either applies it at once or starts RunAnimation, which plays the points
 * in turn; for each point GetAnimActions builds a step action, called with the progress, and an
 * end action that sets the exact final values. A serial number tells which run is the remembered
 * one, so a finishing routine cannot wipe the record of a newer one. The movement start and
 * destination are kept between points, which makes the order of points matter.
 */
#include "gui/animations/UiAnimations.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gui/UiTransformAccess.h"
#include "gui/animations/AnimCurves.h"
#include "utils/MathUtils.h"

namespace Gui {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast matters: tolower is undefined for negative values, which a plain char
               // may hold for bytes outside ASCII.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Appends `next` to a step or end action.
template <class... Args>
void Chain(std::function<void(Args...)>& action, std::function<void(Args...)> next) {
    // An action that was never chained stays empty, which is why callers test step and end before
    // calling them.
    if (!action) {
        action = std::move(next);
        return;
    }
    // Actions run in the order they were chained.
    action = [first = std::move(action), second = std::move(next)](Args... args) {
        first(args...);
        second(args...);
    };
}

}  // namespace

// Copies only the authored settings and the origin pose. The routine, pending start, Then action,
// cached canvas and movement state are left out, so a copy does not take over an animation its
// source is playing.
UiAnimations::UiAnimations(const UiAnimations& other)
    : engine::Component(other),
      animations(other.animations),
      useLocalPos(other.useLocalPos),
      startInvisible(other.startInvisible),
      useUnscaledTime(other.useUnscaledTime),
      originScale(other.originScale),
      originEulerAngles(other.originEulerAngles) {}

void UiAnimations::RemapReferences(engine::ReferenceRemapper& map) {
    for (auto& animation : animations)
        for (auto& point : animation.animationPoints) map.Remap(point.destinationObject);
}

// --- interpolation ------------------------------------------------------------------------

bool UiAnimations::IsPostMovementFunction(AnimFunc functionType) {
    // These functions end where they began, so GetAnimActions builds a different pair of actions
    // for them.
    return functionType == AnimFunc::springXPostMovement ||
           functionType == AnimFunc::springYPostMovement ||
           functionType == AnimFunc::springXYPostMovement ||
           functionType == AnimFunc::springZPostMovement;
}

bool UiAnimations::IsPostMovementFunction(std::int32_t functionType) {
    return IsPostMovementFunction(static_cast<AnimFunc>(functionType));
}

// Used for alpha. Only smoothStep and springX have their own curve here; springY, springZ and the
// post-movement functions all fade linearly.
float UiAnimations::Interpolate(float from, float to, float t, AnimFunc functionType) {
    switch (functionType) {
        case AnimFunc::smoothStep:
            return AnimCurves::SmoothStep(from, to, t);
        case AnimFunc::springX:
            return AnimCurves::Spring(from, to, t);
        default:
            return AnimCurves::Linear(from, to, t);
    }
}

engine::Vec3 UiAnimations::Interpolate(engine::Vec3 from, engine::Vec3 to, float t,
                                       AnimFunc functionType) {
    using AnimCurves::SmoothStep;
    using AnimCurves::Spring;
    // A spring acts only on the axes it names and the others take a smooth step. Rotation uses
    // just the z result, so springX turns an object smoothly and springZ makes it overshoot.
    switch (functionType) {
        case AnimFunc::linear:
            return {AnimCurves::Linear(from.x, to.x, t), AnimCurves::Linear(from.y, to.y, t),
                    AnimCurves::Linear(from.z, to.z, t)};
        case AnimFunc::springX:
            return {Spring(from.x, to.x, t), SmoothStep(from.y, to.y, t),
                    SmoothStep(from.z, to.z, t)};
        case AnimFunc::springY:
            return {SmoothStep(from.x, to.x, t), Spring(from.y, to.y, t),
                    SmoothStep(from.z, to.z, t)};
        case AnimFunc::springXY:
            return {Spring(from.x, to.x, t), Spring(from.y, to.y, t), SmoothStep(from.z, to.z, t)};
        case AnimFunc::springZ:
            return {SmoothStep(from.x, to.x, t), SmoothStep(from.y, to.y, t),
                    Spring(from.z, to.z, t)};
        default:
            return {SmoothStep(from.x, to.x, t), SmoothStep(from.y, to.y, t),
                    SmoothStep(from.z, to.z, t)};
    }
}

engine::Vec3 UiAnimations::InterpolatePostMovement(engine::Vec3 place, float t,
                                                   AnimFunc functionType,
                                                   engine::Vec3 previousDistanceFactor) {
    using AnimCurves::SpringPostMovement;
    // Adds a wobble to the resting place rather than moving it. With a factor of 10 on x and t =
    // 0.1 the offset is 10 · 0.4 · sin(0.8) / exp(0.5), about 1.74.
    switch (functionType) {
        case AnimFunc::springXPostMovement:
            place.x += SpringPostMovement(previousDistanceFactor.x, t);
            return place;
        case AnimFunc::springYPostMovement:
            place.y += SpringPostMovement(previousDistanceFactor.y, t);
            return place;
        case AnimFunc::springXYPostMovement:
        // Writes x and y, not z: the rotation step passes its size in those two and reads the turn
        // back from x.
        case AnimFunc::springZPostMovement:
            place.x += SpringPostMovement(previousDistanceFactor.x, t);
            place.y += SpringPostMovement(previousDistanceFactor.y, t);
            return place;
        default:
            throw std::invalid_argument(
                fmt::format("InterpolatePostMovement: function {} is not a post-movement function",
                            static_cast<int>(functionType)));
    }
}

engine::Vec3 UiAnimations::Vector3LerpUnclamped(engine::Vec3 from, engine::Vec2 to,
                                                engine::Vec2 t) {
    // Each axis has its own unclamped fraction, so a target may lie short of or beyond the
    // destination: from 100 to 300, 0.5 gives 200 and 1.5 gives 400. z stays at the start value.
    return {AnimCurves::LinearUnclamped(from.x, to.x, t.x),
            AnimCurves::LinearUnclamped(from.y, to.y, t.y), from.z};
}

// --- state access ---------------------------------------------------------------------------

double UiAnimations::Now() const {
    const auto& clock = GetEngine().Clock();
    return useUnscaledTime ? clock.unscaledTime : clock.time;
}

engine::CanvasGroup* UiAnimations::AlphaGroup() {
    // Looked up on demand as well, because a zero-time animation can be applied before
    // OnBeforeFirstFrame has filled the cache.
    if (!canvas) canvas = Object().GetComponent<engine::CanvasGroup>();
    return canvas.Get();
}

void UiAnimations::ApplyStartInvisible() {
    if (!startInvisible) return;
    if (engine::CanvasGroup* group = canvas.Get()) group->SetAlpha(0);
}

engine::Vec3 UiAnimations::Position() const {
    return useLocalPos ? UiTransformAccess::LocalPosition(Object())
                       : UiTransformAccess::WorldPosition(Object());
}

void UiAnimations::SetPosition(engine::Vec3 position) {
    if (useLocalPos)
        UiTransformAccess::SetLocalPosition(Object(), position);
    else
        UiTransformAccess::SetWorldPosition(Object(), position);
}

// --- hooks ----------------------------------------------------------------------------------

void UiAnimations::OnBeforeFirstFrame() {
    // Filling the cache also releases a RunAnimation that is waiting for it. The start alpha is
    // applied in the same call, so a fade that waited begins from the invisible state.
    canvas = Object().GetComponent<engine::CanvasGroup>();
    ApplyStartInvisible();
}

void UiAnimations::OnDeactivated() {
    // Hidden again here so that the next activation does not show the object before its animation
    // starts.
    ApplyStartInvisible();
    StopAnimation();
}

// --- playing --------------------------------------------------------------------------------

UiAnimations& UiAnimations::Animate(std::string_view triggerName) {
    // Drops a pending start as well as a running routine, even if no animation matches the new
    // name.
    StopAnimation();
    for (std::size_t i = 0; i < animations.size(); ++i) {
        const Animation& animation = animations[i];
        if (!EqualsIgnoringCase(animation.animationTrigger, triggerName)) continue;
        const auto& points = animation.animationPoints;
        // A single point of zero time is applied on the spot through its end action, with no
        // routine and no wait for a frame. This also works on an inactive object, where a timed
        // animation is refused with a warning.
        if (points.size() == 1 && points[0].time == 0) {
            AnimActions actions = GetAnimActions(points[0]);
            if (actions.end) actions.end();
            continue;
        }
        if (IsActiveAndEnabled()) {
            StartTimed(i);
        } else if (Enabled() && !IsDestroyed() && Object().ActiveInHierarchy()) {
            // The object is being activated and this component's turn has not come yet
            // (another component's activation hook asked): start it in OnActivated.
            pendingStart_ = i;
            // Set although nothing plays yet, so the flag covers the wait too; ForgetRunning
            // clears it together with the pending start.
            animationRunning_ = true;
        } else {
            engine::log::Warning(
                "UiAnimations on \"{}\" is inactive: animation \"{}\" was not played",
                Object().Name(), animation.animationTrigger);
        }
    }
    return *this;
}

void UiAnimations::StartTimed(std::size_t index) {
    // Remembered before it starts: its first step may already end it (no points).
    const std::uint64_t serial = ++lastSerial_;
    runningSerial_ = serial;
    animationRunning_ = true;
    engine::RoutineHandle handle = StartRoutine(RunAnimation(index, serial));
    // The routine may have ended inside StartRoutine, leaving the serial at 0, or its action may
    // have started another animation. If run 7 ends at once and its action starts run 8, the
    // serial is now 8 and this older handle must not replace the newer one.
    if (runningSerial_ != serial) return;
    if (handle.Running())
        runningRoutine_ = handle;
    else
        ForgetRunning();
}

void UiAnimations::OnActivated() {
    if (!pendingStart_) return;
    // Taken out before starting, so the same request cannot start again at the next activation.
    // The index is checked because the list may have become shorter since the request.
    const std::size_t index = *std::exchange(pendingStart_, std::nullopt);
    if (index < animations.size()) StartTimed(index);
}

UiAnimations& UiAnimations::Animate(engine::Vec3 forcedStart, std::string_view triggerName) {
    // Kept until a movement point with a destination object uses it up; see GetAnimActions.
    forcedStartPos = forcedStart;
    return Animate(triggerName);
}

void UiAnimations::AnimateTrigger(std::string_view triggerName) {
    // Leaves an inactive object alone entirely, including zero-time animations that Animate itself
    // would still apply.
    if (!Object().ActiveInHierarchy()) return;
    for (UiAnimations* animator : Object().GetComponents<UiAnimations>())
        animator->Animate(triggerName);
}

void UiAnimations::StopAnimation() {
    // Copied first because ForgetRunning clears the member. Neither the point's end action nor the
    // Then action runs, so the object stays at the last step it was given.
    engine::RoutineHandle handle = runningRoutine_;
    ForgetRunning();
    handle.Stop();
}

void UiAnimations::ForgetRunning() {
    runningRoutine_ = {};
    pendingStart_.reset();
    runningSerial_ = 0;
    animationRunning_ = false;
}

UiAnimations& UiAnimations::Then(PostAction action) {
    // There is one slot for the whole component: a later call replaces the earlier action, and a
    // timed animation that reaches its end empties the slot.
    postAction_ = std::move(action);
    return *this;
}

UiAnimations& UiAnimations::Then(std::function<void()> action) {
    // Wrapping an empty function would give a non-empty postAction_ that throws when called, so an
    // empty one clears the slot instead.
    if (!action) {
        postAction_ = nullptr;
        return *this;
    }
    postAction_ = [action = std::move(action)](UiAnimations&) { action(); };
    return *this;
}

engine::Routine UiAnimations::RunAnimation(std::size_t index, std::uint64_t serial) {
    // No point plays until the canvas group is known, which normally happens in
    // OnBeforeFirstFrame.
    if (!canvas) co_await engine::WaitUntil{[this] { return static_cast<bool>(canvas); }};
    for (;;) {
        // Re-read each pass: SetAnimationLenght may change a looping animation's times.
        std::size_t played = 0;
        // Both bounds are tested before every point because the list can change while a point is
        // being awaited.
        for (std::size_t p = 0;
             index < animations.size() && p < animations[index].animationPoints.size();
             ++p, ++played)
            co_await AnimateObjectIEnumerator(animations[index].animationPoints[p]);
        // An empty looping animation would spin without ever waiting: it ends instead.
        if (played == 0 || index >= animations.size() || !animations[index].loopAnimation) break;
    }
    // The action is taken off and the routine forgotten before the action runs, so an
    // action that starts (and Thens) another animation keeps that one remembered.
    PostAction action = std::exchange(postAction_, nullptr);
    // A different serial means another run is remembered by now, and its record must stay.
    if (runningSerial_ == serial) ForgetRunning();
    if (action) action(*this);
}

// Takes the point by value, since the routine lives across frames while the list may be edited.
// New times therefore reach points that have not started yet, not the one playing.
engine::Routine UiAnimations::AnimateObjectIEnumerator(AnimationPoint point) {
    co_await engine::EndOfFrame{};
    // Built after the wait, because the start values are read here and must be those the object
    // has when the point begins.
    AnimActions actions = GetAnimActions(point);
    co_await AnimationBase(point.time, actions.step);
    // AnimationBase stops without a step at 1, so this call is what puts the object exactly on its
    // final values.
    if (actions.end) actions.end();
}

engine::Routine UiAnimations::AnimationBase(float time, std::function<void(float)> step) {
    // Returning early also keeps the division by time below away from zero; the caller's end
    // action still applies the result.
    if (ZUM::Utils::MathUtils::IsAlmostEqual(time, 0)) co_return;
    const double start = Now();
    if (step) step(0);
    for (;;) {
        co_await engine::EndOfFrame{};
        // The difference is taken before narrowing to float, so a large clock value does not make
        // the progress coarse. With a time of 0.5 s, 0.2 s after the start gives t = 0.4.
        const float t = static_cast<float>((Now() - start) / time);
        if (t >= 1) co_return;
        if (step) step(t);
    }
}

// --- lengths --------------------------------------------------------------------------------

float UiAnimations::GetAnimationLength(std::string_view animName) const {
    for (const auto& animation : animations) {
        // Matches case exactly, unlike Animate, and stops at the first match. A loop counts as one
        // pass: points of 0.2 and 0.3 s give 0.5.
        if (animation.animationTrigger != animName) continue;
        float length = 0;
        for (const auto& point : animation.animationPoints) length += point.time;
        return length;
    }
    engine::log::Warning("UiAnimations on \"{}\" has no animation \"{}\"; length 0",
                         Object().Name(), animName);
    return 0;
}

void UiAnimations::SetAnimationLenght(std::string_view animName, float animLenght) {
    for (auto& animation : animations) {
        if (animation.animationTrigger != animName) continue;
        auto& points = animation.animationPoints;
        // Returns before the division by the number of points; an empty animation is found, so
        // there is no warning.
        if (points.empty()) return;
        // Shares the length out evenly and discards the authored proportions: 1.2 s over three
        // points makes each 0.4 s.
        const float each = animLenght / static_cast<float>(points.size());
        for (auto& point : points) point.time = each;
        return;
    }
    engine::log::Warning("UiAnimations on \"{}\" has no animation \"{}\"; its length was not set",
                         Object().Name(), animName);
}

// --- building a point's actions -------------------------------------------------------------

UiAnimations::AnimActions UiAnimations::GetAnimActions(const AnimationPoint& point) {
    // Reads the object's present pose and updates the stored movement state, so it has to be
    // called when the point starts, not ahead of time.
    AnimActions actions;
    const AnimFunc f = point.animFunctionType;
    const bool post = IsPostMovementFunction(f);
    engine::GameObject& object = Object();

    if (point.movementAnimation) {
        // Without a destination object, the start and destination of an earlier point stay in
        // force. After moving from 0 towards 100 with multiplier 1.2, the object is at 120; a next
        // point with no destination and multiplier 1 brings it back to 100.
        if (engine::GameObject* target = point.destinationObject.Get()) {
            destination = useLocalPos ? UiTransformAccess::LocalPosition(*target)
                                      : UiTransformAccess::WorldPosition(*target);
            // The zero vector means that no start is forced, so a forced start at exactly (0, 0,
            // 0) has no effect.
            if (!(forcedStartPos == engine::Vec3{})) {
                SetPosition(forcedStartPos);
                // Comes before the alpha part below reads its start value, so a fade in the same
                // point begins from 1.
                if (engine::CanvasGroup* group = AlphaGroup()) group->SetAlpha(1);
                forcedStartPos = {};
            }
            // Read after the forced start is applied, so the multipliers measure from that place.
            startPosition = Position();
        }
        const engine::Vec3 start = Position();
        // Two zero multipliers mean stay where the object is now. The formula alone would give
        // startPosition and, in the example above, pull the object from 120 back to 0.
        const bool stay = ZUM::Utils::MathUtils::IsAlmostEqual(point.moveMultiplier.x, 0) &&
                          ZUM::Utils::MathUtils::IsAlmostEqual(point.moveMultiplier.y, 0);
        const engine::Vec3 target =
            stay ? start
                 : Vector3LerpUnclamped(startPosition, destination.xy(), point.moveMultiplier);
        if (post) {
            // The wobble is scaled by the distance from startPosition. For a point that stays,
            // that is the distance already covered, so an object moved from 0 to 120 wobbles with
            // a factor of 120.
            const engine::Vec3 factor = target - startPosition;
            Chain(actions.step, std::function<void(float)>([this, start, f, factor](float t) {
                      SetPosition(InterpolatePostMovement(start, t, f, factor));
                  }));
            Chain(actions.end, std::function<void()>([this, start] { SetPosition(start); }));
        } else {
            Chain(actions.step, std::function<void(float)>([this, start, target, f](float t) {
                      SetPosition(Interpolate(start, target, t, f));
                  }));
            Chain(actions.end, std::function<void()>([this, target] { SetPosition(target); }));
        }
    }

    if (point.rotationAnimation) {
        const float start = object.LocalRotation();
        if (post) {
            // The wobble turns about z around the start angle and comes back to it.
            const float size = point.rotation;
            Chain(
                actions.step, std::function<void(float)>([&object, start, f, size](float t) {
                    const engine::Vec3 wobble = InterpolatePostMovement({}, t, f, {size, size, 0});
                    object.SetLocalRotation(start + wobble.x);
                }));
            Chain(actions.end,
                  std::function<void()>([&object, start] { object.SetLocalRotation(start); }));
        } else {
            // Measured from the origin angle, not the present one, so repeats do not add up: with
            // origin 0 and rotation 90, a second play also ends at 90.
            const float end = originEulerAngles.z + point.rotation;
            Chain(actions.step, std::function<void(float)>([&object, start, end, f](float t) {
                      object.SetLocalRotation(
                          Interpolate(engine::Vec3{0, 0, start}, engine::Vec3{0, 0, end}, t, f).z);
                  }));
            Chain(actions.end,
                  std::function<void()>([&object, end] { object.SetLocalRotation(end); }));
        }
    }

    if (point.scaleAnimation) {
        const engine::Vec3 start = object.LocalScale();
        if (post) {
            // The multiplier is the wobble size itself and is not multiplied by the origin scale.
            const engine::Vec3 factor{point.scaleMultiplier.x, point.scaleMultiplier.y, 0};
            Chain(actions.step, std::function<void(float)>([&object, start, f, factor](float t) {
                      object.SetLocalScale(InterpolatePostMovement(start, t, f, factor));
                  }));
            Chain(actions.end,
                  std::function<void()>([&object, start] { object.SetLocalScale(start); }));
        } else {
            // Relative to the origin scale, so repeated plays do not grow the object: origin 2
            // with multiplier 1.5 ends at 3 each time. z keeps its origin value.
            const engine::Vec3 end{originScale.x * point.scaleMultiplier.x,
                                   originScale.y * point.scaleMultiplier.y, originScale.z};
            Chain(actions.step, std::function<void(float)>([&object, start, end, f](float t) {
                      object.SetLocalScale(Interpolate(start, end, t, f));
                  }));
            Chain(actions.end,
                  std::function<void()>([&object, end] { object.SetLocalScale(end); }));
        }
    }

    if (point.alphaAnimation) {
        if (engine::CanvasGroup* group = AlphaGroup()) {
            // The actions run over later frames, when the canvas group may be gone, so each one
            // tests this reference first.
            engine::Ref<engine::CanvasGroup> ref(group);
            const float start = group->Alpha();
            const float end = point.alpha;
            Chain(actions.step, std::function<void(float)>([ref, start, end, f](float t) {
                      if (ref) ref->SetAlpha(Interpolate(start, end, t, f));
                  }));
            // Fades to the target even with a post-movement function; unlike the other three
            // parts, alpha has no wobble that returns to its start.
            Chain(actions.end, std::function<void()>([ref, end] {
                      if (ref) ref->SetAlpha(end);
                  }));
        }
    }
    return actions;
}

}  // namespace Gui
