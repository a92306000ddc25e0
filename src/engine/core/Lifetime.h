// Liveness for things the scene owns (objects and components) and the weak
// references that code keeps to them.
//
// Code never keeps a raw pointer to an object or component across frames: it
// keeps a Ref<T>, which reads as empty from the moment the target is
// destroyed (not only once its memory is freed at the frame's flush point).
#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Assert.h"

namespace engine {

/// Base of everything a Ref can point at.
class Lifetime {
  public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    // A copy is a new thing with its own life.
    Lifetime(const Lifetime&) : token_(std::make_shared<char>(0)) {}
    // Assignment keeps this object's own life, so assigning to itself changes nothing.
    Lifetime& operator=(const Lifetime&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Lifetime() = default;

    bool IsAlive() const { return token_ != nullptr; }
    std::weak_ptr<const char> LifeToken() const { return token_; }

  protected:
    /// Every Ref to this thing reads as empty from now on.
    void EndLife() { token_.reset(); }

  private:
    std::shared_ptr<const char> token_;
};

/// A weak reference to an object or component. Empty once the target is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* target) {        // NOLINT: references are made implicitly from pointers
        if (target && target->IsAlive()) {
            ptr_ = target;
            life_ = static_cast<const Lifetime*>(target)->LifeToken();
        }
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    /// The target, or nullptr when it is gone.
    T* Get() const { return life_.expired() ? nullptr : ptr_; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* p = Get();
        VANTLE_CHECK(p != nullptr, "Ref: the target was destroyed; test the reference before use");
        return p;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { *this = Ref(); }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<const char> life_;
};

}  // namespace engine
