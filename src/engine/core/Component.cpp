/*
 * Reports changes of a component's enabled flag to its scene and hands its routines to the
 * engine's scheduler, reaching both through the owning object. GetScene and GetEngine need that
 * object to be set; the other methods that use it test it first.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Component::Component(const Component& other) : Lifetime(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Scene& Component::GetScene() const {
    return object_->GetScene();
}
Engine& Component::GetEngine() const {
    return object_->GetScene().GetEngine();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    // Without an active object in a loaded scene, only the flag changes.
    if (!object_ || !object_->ActiveInHierarchy() || !GetScene().Loaded()) return;
    if (enabled)
        GetScene().ComponentBecameActive(*this);
    else
        GetScene().ComponentBecameInactive(*this);
}

RoutineHandle Component::StartRoutine(const Routine& routine) {
    VANTLE_CHECK_OR_RETURN(
        IsAlive() && object_ != nullptr,
        "StartRoutine: the host component was destroyed; start routines on a live "
        "component",
        {});
    return GetEngine().Routines().Start(*this, routine);
}

void Component::StopRoutine(RoutineHandle& handle) {
    handle.Stop();
}

void Component::StopAllRoutines() {
    if (object_) GetEngine().Routines().StopAllOn(*this);
}

// Sweeps at sizes that are powers of two from 16 up: 16 & 15 is 0, so it sweeps; 17 & 16 is 16, so
// it does not.
void Component::TrackRoutine(const std::shared_ptr<RoutineTask>& task) {
    // Forget ended tasks now and then so a long-lived host does not grow without bound.
    if (routineTasks_.size() >= 16 && (routineTasks_.size() & (routineTasks_.size() - 1)) == 0)
        std::erase_if(routineTasks_, [](const auto& w) {
            auto t = w.lock();
            return !t || t->finished;
        });
    routineTasks_.push_back(task);
}

}  // namespace engine
