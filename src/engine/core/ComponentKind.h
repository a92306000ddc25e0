// Type tests on components without a dynamic_cast per test.
//
// Whether a component is a T (T itself, a class derived from it, or a class that
// also inherits the interface T) depends only on the component's concrete class,
// so the answer is worked out once per concrete class and kept, keyed by the
// class's type_info. The per-frame walks over every object (pointer hit tests,
// text layout, draw lists, GetComponent) then cost a table look-up per component
// instead of a walk through the class hierarchy with string compares.
//
// ComponentAs<T> gives the pointer itself: a static_cast when T derives from
// Component (no search needed once the kind is known), a dynamic_cast for mixin
// interfaces, and only for components that are one. A walk that asks several
// questions of each component keeps its own ComponentTypeTable with one answer
// (a small number) per class instead.
//
// The tables are per thread and per T, live until the thread ends, and never hold
// a pointer to a component.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// A small value per concrete component class, worked out once by `compute` and kept:
/// an open-addressed table keyed by the address of the class's type_info (the game
/// has a few hundred component classes). One table per question asked.
class ComponentTypeTable {
  public:
    template <class Compute>
    std::uint8_t Get(const Component& c, Compute&& compute) {
        const std::type_info* type = &typeid(c);
        if (!slots_.empty())
            for (std::size_t i = Home(type);; i = Next(i)) {
                const Slot& slot = slots_[i];
                if (slot.type == type) return slot.value;
                if (!slot.type) break;
            }
        const std::uint8_t value = compute(c);
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        Place(type, value);
        ++count_;
        return value;
    }

  private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::uint8_t value = 0;
    };
    std::size_t Home(const std::type_info* type) const {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type));
        return static_cast<std::size_t>(((bits >> 3) * 0x9E3779B97F4A7C15ull) >> 32) &
               (slots_.size() - 1);
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }
    void Place(const std::type_info* type, std::uint8_t value) {
        std::size_t i = Home(type);
        while (slots_[i].type) i = Next(i);
        slots_[i] = {type, value};
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        for (const Slot& slot : old)
            if (slot.type) Place(slot.type, slot.value);
    }
    std::vector<Slot> slots_;  // a power of two long, at most half full
    std::size_t count_ = 0;
};

/// True when `c` is a T (see the header).
template <class T>
bool IsComponentKind(const Component& c) {
    thread_local ComponentTypeTable known;
    return known.Get(c, [](const Component& x) -> std::uint8_t {
        return dynamic_cast<const std::remove_cv_t<T>*>(&x) != nullptr ? 1 : 0;
    }) != 0;
}

/// `c` as a T, or nullptr when it is not one.
template <class T>
T* ComponentAs(Component* c) {
    if (!c || !IsComponentKind<T>(*c)) return nullptr;
    if constexpr (std::is_base_of_v<Component, std::remove_cv_t<T>>)
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);
}

template <class T>
const T* ComponentAs(const Component* c) {
    return ComponentAs<const T>(const_cast<Component*>(c));
}

}  // namespace engine
