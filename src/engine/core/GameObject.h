// Scene objects: a name, a tag, an own active flag, a parent, ordered children,
// a 2D transform (position with z, rotation about z in degrees, scale) and an
// ordered list of components that the object owns.
//
// Lifetime: objects are created and destroyed through the Scene. Destroy marks
// an object gone at once (Refs read empty, finds skip it, its components are
// deactivated and told they are destroyed); its memory is freed at the frame's
// flush point, so a walk that is under way stays safe.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentKind.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;

class GameObject : public Lifetime {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Scene& GetScene() const { return *scene_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // --- activation ---
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Runs the activation or deactivation hooks of the whole affected subtree before returning.
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }
    bool IsTemplate() const { return isTemplate_; }

    // --- hierarchy ---
    GameObject* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* Child(std::size_t index) const;
    /// The first direct child with this name (destroyed ones skipped), or nullptr.
    GameObject* FindChild(std::string_view name) const;
    /// The first descendant with this name, depth-first in child order.
    GameObject* FindDescendant(std::string_view name) const;
    std::vector<GameObject*> Children() const;
    /// Moves this object under `parent` (nullptr: to the scene root), as the last child.
    /// With keepWorld the world pose is kept; otherwise the local values are kept.
    void SetParent(GameObject* parent, bool keepWorld = false);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    bool IsDescendantOf(const GameObject& other) const;
    /// "Root/Child/Grandchild".
    std::string Path() const;

    // --- transform ---
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    /// World rotation about z in degrees.
    float Rotation() const;
    void SetRotation(float degrees);
    /// World scale (product of the chain; rotation is assumed to keep axes).
    Vec3 LossyScale() const;
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    // --- components ---
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component) {
        Component& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    /// The first component of type T (derived types and interfaces included), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    /// On this object, then its parents, nearest first.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    /// Depth-first in child order, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const GameObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Calls `method` on every component, in component order. Components that do
    /// not answer it ignore it. Returns the number of components that answered.
    int SendMessage(std::string_view method);

    /// Depth-first walk in child order (this object first). The visitor returns false to stop.
    /// Inactive subtrees are skipped unless includeInactive; destroyed objects always are.
    template <class F>
    bool Walk(bool includeInactive, F&& visit) const {
        if (destroyed_) return true;
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visit(*this)) return false;
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (!children_[i]->Walk(includeInactive, visit)) return false;
        return true;
    }

  private:
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void UpdateHierarchyActive(bool parentActive);
    bool ParentActive() const;
    void MarkDestroyed();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool isTemplate_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
};

/// Maps objects and components of a template to their copies, for RemapReferences.
class ReferenceRemapper {
  public:
    template <class T>
    void Remap(Ref<T>& ref) const {
        T* target = ref.Get();
        if (!target) return;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            auto it = objects.find(target);
            if (it != objects.end()) ref = Ref<T>(static_cast<T*>(it->second));
        } else {
            auto it = components.find(target);
            if (it != components.end()) ref = Ref<T>(dynamic_cast<T*>(it->second));
        }
    }
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;
};

}  // namespace engine
