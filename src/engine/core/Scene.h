// The one scene: root objects, template objects, finding, copying and destroying.
//
// Building: create objects and add components freely; no hook runs until
// Load(), which runs the creation and activation hooks of every active object
// (depth-first, in child order, components in order). After Load, adding a
// component or creating an object runs its hooks at once.
//
// Templates live beside the scene, never active and never found by name or
// tag; Instantiate makes deep copies of them named template name + "(Clone)".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Engine;

class Scene {
  public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& GetEngine() const { return *engine_; }
    bool Loaded() const { return loaded_; }
    /// Runs the hooks of everything built so far. Call once.
    void Load();

    /// A new object (active), under `parent` or at the root.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    /// A new template object: never active itself, copied by Instantiate.
    GameObject& CreateTemplate(std::string name);

    /// Deep copy of `original` (a template or a scene object) with its children and
    /// component values; Ref fields into the original are remapped to the copy. The copy
    /// is named original's name + "(Clone)" and is active when the original's own flag is.
    /// Its creation and activation hooks run before this returns.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr,
                            std::optional<Vec3> position = {}, std::optional<float> rotation = {});

    /// Marks the object destroyed now; memory is freed at the flush point.
    void Destroy(GameObject& object);
    /// Destroys the object after `delaySeconds` of scaled game time.
    void Destroy(GameObject& object, float delaySeconds);
    void Destroy(Component& component);
    /// Frees destroyed objects and components and runs due delayed destructions.
    void Flush();
    /// Destroys every object (hooks run) and frees them; the engine calls it when it ends.
    void Teardown();

    /// First active object with this name, depth-first over the roots in order.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    /// The first active-and-enabled component of type T in the scene, depth-first.
    template <class T>
    T* FindFirstActive() const {
        for (auto& root : roots_) {
            T* found = nullptr;
            root->Walk(false, [&](const GameObject& o) {
                for (T* t : o.GetComponents<T>())
                    if (t->Enabled()) {
                        found = t;
                        return false;
                    }
                return true;
            });
            if (found) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& root : roots_)
            for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }
    std::vector<GameObject*> Roots() const;

    /// Visits every live object (roots and their subtrees), depth-first.
    template <class F>
    void ForEachObject(bool includeInactive, F&& visit) const {
        for (std::size_t i = 0; i < roots_.size(); ++i)
            if (!roots_[i]->Walk(includeInactive, [&](const GameObject& o) {
                    visit(const_cast<GameObject&>(o));
                    return true;
                }))
                return;
    }

  private:
    friend class GameObject;
    friend class Component;

    std::unique_ptr<GameObject> CloneTree(const GameObject& original, ReferenceRemapper& map);
    void Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void RunActivation(GameObject& object);
    void DestroyTree(GameObject& object);

    // Hook plumbing used by GameObject and Component.
    void ComponentBecameActive(Component& c);
    void ComponentBecameInactive(Component& c);
    void ComponentDestroyed(Component& c);

    struct DelayedDestroy {
        Ref<GameObject> object;
        double dueTime;
    };

    Engine* engine_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> templates_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;      // detached, freed at flush
    std::vector<std::unique_ptr<Component>> deadComponents_;  // removed, freed at flush
    std::vector<DelayedDestroy> delayed_;
    bool hasDestroyed_ = false;
};

}  // namespace engine
