// Manager<T>: a scene-wide singleton component of type T (T derives from
// Manager<T>), reached through the static Instance().
//
// Preparation happens exactly once per manager, whichever comes first:
// - its creation hook: it becomes the instance and Prepare() runs; a second
//   manager of the same type logs "Duplicate manager {0} - Destroy action" and
//   destroys its whole object, leaving the first untouched;
// - Instance() before that hook: the scene is searched for the first active T,
//   which is prepared on the spot (PrepareBeforeAwake); its creation hook later
//   finds itself already the instance and does nothing.
// A manager whose object is destroyed counts as none, and the next Instance()
// searches again. Prepared() asks without searching (for teardown paths);
// IfPresent() searches without complaining when there is none.
// Subclasses that override OnCreated must call Manager<T>::OnCreated first.
#pragma once

#include "core/BehaviourWrapper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ZUM::Managers {

template <class T>
class Manager : public PreparableMBWraper {
  public:
    /// True when a live manager of type T is the instance. Never searches.
    static bool Prepared() { return instance_.Get() != nullptr; }

    /// The manager, found and prepared on first use; nullptr (with an error logged)
    /// when the scene has no active T.
    static T* Instance() {
        PrepareInstance();
        return instance_.Get();
    }

    /// The manager when the scene has an active T (prepared on first use, like Instance()),
    /// else nullptr without the missing-manager error: for callers to whom a scene without
    /// one is a normal set-up.
    static T* IfPresent() {
        if (Prepared()) return instance_.Get();
        engine::Engine* engine = engine::Engine::Current();
        if (!engine || !engine->GetScene().template FindFirstActive<T>()) return nullptr;
        return Instance();
    }

    /// Does nothing; kept for managers that want a session hook.
    virtual void PrepareToStartSession() {}

    void OnCreated() override {
        T* self = static_cast<T*>(this);
        if (!Prepared()) {
            instance_ = engine::Ref<T>(self);
            Prepare();
        } else if (instance_.Get() != self) {
            engine::log::Error("Duplicate manager {0} - Destroy action", T::kTypeName);
            GetScene().Destroy(Object());
        }
    }

  private:
    static void PrepareInstance() {
        if (Prepared()) return;
        engine::Engine* engine = engine::Engine::Current();
        T* found = engine ? engine->GetScene().template FindFirstActive<T>() : nullptr;
        instance_ = engine::Ref<T>(found);
        if (!found) {
            engine::log::Error(
                "No {0} found: one active component of type {0} must be present on an object of "
                "the scene",
                T::kTypeName);
            return;
        }
        found->PrepareBeforeAwake();
    }

    static inline engine::Ref<T> instance_;
};

}  // namespace ZUM::Managers
