// InterfaceRef<I>: a weak reference to a component through one of the
// interfaces it implements (IZumBtnEffects, IGuiAnimator, ITextGlowEffects...).
//
// engine::Ref only points at things with a lifetime; interfaces have none, so
// this keeps a Ref to the component and casts on each use. It reads as empty
// from the moment the component is destroyed, like any Ref.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

namespace Gui {

template <class I>
class InterfaceRef {
  public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}  // NOLINT
    /// A reference to `target`, which must be a component (else the reference is empty).
    InterfaceRef(I* target)  // NOLINT: made implicitly from lookups
        : component_(dynamic_cast<engine::Component*>(target)) {}

    /// The target, or nullptr when it is gone.
    I* Get() const { return dynamic_cast<I*>(component_.Get()); }
    engine::Component* GetComponent() const { return component_.Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    I* operator->() const {
        I* p = Get();
        VANTLE_CHECK(p != nullptr, "InterfaceRef: the target was destroyed; test it before use");
        return p;
    }
    bool operator==(const InterfaceRef& o) const { return Get() == o.Get(); }
    void Reset() { component_.Reset(); }

  private:
    engine::Ref<engine::Component> component_;
};

}  // namespace Gui
