// Components: the behaviour attached to scene objects.
//
// Hooks, in the order the engine calls them (each is caught: an exception is
// logged and the engine carries on):
//   OnCreated          once, when the component's object is first active (at once
//                      inside AddComponent / Instantiate when it already is).
//   OnActivated        each time it becomes active and enabled (object active in
//                      the hierarchy and the component's own flag set); runs inside
//                      the SetActive / SetEnabled / AddComponent call.
//   OnBeforeFirstFrame once, after the first activation, before its first
//                      physics-step and frame hooks.
//   OnPhysicsStep      before each physics simulation step.
//   OnContactBegin / OnTriggerBegin   after the step in which a contact began.
//   OnFrame            once per frame.
//   OnDeactivated      when it stops being active and enabled (also before destruction).
//                      All routines hosted on it end here.
//   OnDestroyed        when it (or its object) is destroyed.
//   OnApplicationPause / OnApplicationFocus   platform events.
//
// Disabling a component counts as deactivating it: its routines end and
// OnDeactivated runs, as they do when its object is deactivated.
//
// Concrete component classes put VANTLE_COMPONENT(ClassName) in their body: it
// gives the short type name (used by lookups by name and in messages) and the
// copy used by Instantiate. Fields that refer to other objects or components are
// Ref<T>s listed in RemapReferences, so copies of templates point into the copy.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Scene;
struct Contact;
class ReferenceRemapper;

class Component : public Lifetime {
  public:
    Component() = default;
    Component(const Component& other);  // copies the enabled flag; runtime state starts fresh
    Component& operator=(const Component&) = delete;
    ~Component() override;

    /// Short type name, e.g. "ZumButton".
    virtual std::string_view TypeName() const = 0;
    /// A copy of this component's field values (used when copying a template).
    virtual std::unique_ptr<Component> Clone() const = 0;
    /// Rewrites Ref fields that point into a copied template so they point into the copy.
    virtual void RemapReferences(ReferenceRemapper&) {}
    /// A message by method name (SendMessage). Return true when answered.
    virtual bool OnMessage(std::string_view method) {
        (void)method;
        return false;
    }

    GameObject& Object() const { return *object_; }
    Scene& GetScene() const;
    Engine& GetEngine() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Active in the hierarchy, enabled, and not destroyed.
    bool IsActiveAndEnabled() const { return activeAndEnabled_; }
    bool IsDestroyed() const { return destroyed_; }

    /// Starts a routine hosted on this component; its first step runs at once.
    RoutineHandle StartRoutine(const Routine& routine);
    /// Stops a routine started on any component. Empty or ended handles do nothing.
    static void StopRoutine(RoutineHandle& handle);
    /// Ends every routine hosted on this component.
    void StopAllRoutines();

    // --- hooks ---
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    virtual void OnBeforeFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnDeactivated() {}
    virtual void OnDestroyed() {}
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnTriggerBegin(const Contact&) {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }

  private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    friend class RoutineScheduler;

    void TrackRoutine(const std::shared_ptr<RoutineTask>& task);

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool activeAndEnabled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    std::size_t frameSlot_ = static_cast<std::size_t>(-1);
    std::vector<std::weak_ptr<RoutineTask>> routineTasks_;
};

}  // namespace engine

#define VANTLE_COMPONENT(ClassName)                               \
  public:                                                         \
    static constexpr std::string_view kTypeName = #ClassName;     \
    std::string_view TypeName() const override {                  \
        return kTypeName;                                         \
    }                                                             \
    std::unique_ptr<::engine::Component> Clone() const override { \
        return std::make_unique<ClassName>(*this);                \
    }                                                             \
                                                                  \
  private:
