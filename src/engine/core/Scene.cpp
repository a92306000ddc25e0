/*
 * Owns the tree of game objects and runs the life-cycle hooks of their components. Objects live
 * under a parent, in roots_ or in templates_, and Adopt and Detach move that ownership. Load and
 * Instantiate first settle the active flags of a whole tree and then let RunActivation call the
 * hooks from the top down. Destroying runs the closing hooks at once but parks the memory in
 * graveyard_ or deadComponents_ until Flush, so raw pointers held by running code stay valid until
 * then.
 */
#include "engine/core/Scene.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Scene::Scene(Engine& engine) : engine_(&engine) {}

Scene::~Scene() = default;

void Scene::Load() {
    if (!VANTLE_CHECK(!loaded_, "Scene::Load: the scene is already loaded; call Load once")) return;
    // The whole graph exists before any hook runs: settle every object's
    // hierarchy state first, so on-demand searches during the hooks see it all.
    std::function<void(GameObject&, bool)> settle = [&](GameObject& o, bool parentActive) {
        o.activeInHierarchy_ = parentActive && o.activeSelf_;
        for (auto& c : o.children_) settle(*c, o.activeInHierarchy_);
    };
    for (auto& r : roots_) settle(*r, true);
    // Set before the hooks run, so an object instantiated inside one is activated by Instantiate
    // itself. Roots() below is a copy, which lets hooks add or remove roots during the loop.
    loaded_ = true;
    for (GameObject* root : Roots()) RunActivation(*root);
}

void Scene::RunActivation(GameObject& object) {
    if (object.destroyed_ || !object.activeInHierarchy_) return;
    // Hooks may add or remove components, so the loop runs over a copy of the pointers.
    std::vector<Component*> comps;
    for (auto& c : object.components_) comps.push_back(c.get());
    for (Component* c : comps) {
        // A hook may have deactivated this object; its remaining components and its children are
        // then skipped.
        if (!object.activeInHierarchy_) return;
        if (!c->destroyed_) ComponentBecameActive(*c);
    }
    for (GameObject* child : object.Children())
        if (child->parent_ == &object) RunActivation(*child);
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    Adopt(std::move(object), parent);
    // Worked out after Adopt, which sets the parent and the inherited template flag that this
    // depends on.
    ref.activeInHierarchy_ = ref.ParentActive() && ref.activeSelf_ && !ref.isTemplate_;
    return ref;
}

GameObject& Scene::CreateTemplate(std::string name) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    object->isTemplate_ = true;
    GameObject& ref = *object;
    templates_.push_back(std::move(object));
    return ref;
}

void Scene::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    object->parent_ = parent;
    if (parent) {
        object->isTemplate_ = parent->isTemplate_;
        parent->children_.push_back(std::move(object));
    } else if (object->isTemplate_) {
        templates_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
}

// The object must still be in the list that owns it. parent_ selects that list, so it is cleared
// last.
std::unique_ptr<GameObject> Scene::Detach(GameObject& object) {
    auto& list =
        object.parent_ ? object.parent_->children_ : (object.isTemplate_ ? templates_ : roots_);
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
    // Ownership is taken out before the erase, which would otherwise free the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    object.parent_ = nullptr;
    return owned;
}

// Copies objects and components depth first and records each original with its copy in the map. No
// activation hooks run here, and destroyed parts are left out. Active and template flags are
// settled later by Instantiate.
std::unique_ptr<GameObject> Scene::CloneTree(const GameObject& original, ReferenceRemapper& map) {
    auto copy = std::make_unique<GameObject>(*this, original.name_);
    copy->tag_ = original.tag_;
    copy->activeSelf_ = original.activeSelf_;
    copy->localPosition_ = original.localPosition_;
    copy->localRotation_ = original.localRotation_;
    copy->localScale_ = original.localScale_;
    map.objects[&original] = copy.get();
    for (auto& c : original.components_) {
        if (c->destroyed_) continue;
        auto cc = c->Clone();
        cc->object_ = copy.get();
        map.components[c.get()] = cc.get();
        copy->components_.push_back(std::move(cc));
    }
    for (auto& child : original.children_) {
        if (child->destroyed_) continue;
        auto cc = CloneTree(*child, map);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent,
                               std::optional<Vec3> position, std::optional<float> rotation) {
    ReferenceRemapper map;
    auto copy = CloneTree(original, map);
    copy->name_ = original.name_ + "(Clone)";
    // Waits until the whole tree is copied, because a component may refer to an object that is
    // cloned after it.
    for (auto& [from, to] : map.components) to->RemapReferences(map);
    GameObject& ref = *copy;
    Adopt(std::move(copy), parent);
    std::function<void(GameObject&)> untemplate = [&](GameObject& o) {
        // Adopt sets the flag on the top object only, so the rest of the tree is brought in line
        // here. A template cloned without a parent becomes an ordinary object throughout.
        o.isTemplate_ = parent ? parent->isTemplate_ : false;
        for (auto& c : o.children_) untemplate(*c);
    };
    untemplate(ref);
    // Placement comes before activation, so the hooks already see the final position and rotation.
    if (position) ref.SetPosition(*position);
    if (rotation) ref.SetRotation(*rotation);
    std::function<void(GameObject&, bool)> settle = [&](GameObject& o, bool parentActive) {
        o.activeInHierarchy_ = parentActive && o.activeSelf_ && !o.isTemplate_;
        for (auto& c : o.children_) settle(*c, o.activeInHierarchy_);
    };
    settle(ref, ref.ParentActive());
    // Before Load no hooks run here; Load activates the copy along with the rest of the scene.
    if (loaded_) RunActivation(ref);
    return ref;
}

void Scene::ComponentBecameActive(Component& c) {
    // Makes repeated calls harmless, such as when a hook and the loop that called it both reach
    // the same component.
    if (c.activeAndEnabled_ || !c.enabled_ || c.destroyed_) return;
    GameObject& o = *c.object_;
    if (!c.created_) {
        // Set before the hook, so a nested activation cannot run OnCreated a second time.
        c.created_ = true;
        CallHook(c, "OnCreated", [&] { c.OnCreated(); });
        // The creation hook may have destroyed or deactivated its own object.
        if (c.destroyed_ || o.destroyed_ || !o.activeInHierarchy_ || !c.enabled_) return;
    }
    c.activeAndEnabled_ = true;
    engine_->Register(c);
    // A component deactivated before its start has run is queued again on its next activation.
    if (!c.started_) engine_->QueueStart(c);
    CallHook(c, "OnActivated", [&] { c.OnActivated(); });
}

void Scene::ComponentBecameInactive(Component& c) {
    if (!c.activeAndEnabled_) return;
    // Cleared first, so a nested call returns at once. The component's routines are ended before
    // OnDeactivated runs.
    c.activeAndEnabled_ = false;
    engine_->Unregister(c);
    engine_->Routines().StopAllOn(c);
    CallHook(c, "OnDeactivated", [&] { c.OnDeactivated(); });
}

void Scene::ComponentDestroyed(Component& c) {
    if (c.destroyed_) return;
    ComponentBecameInactive(c);
    // Set after deactivation but before OnDestroyed, so destroying the component again from that
    // hook does nothing.
    c.destroyed_ = true;
    // A component that was never active had no OnCreated and gets no OnDestroyed either.
    if (c.created_) CallHook(c, "OnDestroyed", [&] { c.OnDestroyed(); });
    c.EndLife();
}

void Scene::DestroyTree(GameObject& object) {
    if (object.destroyed_) return;
    // Deactivate the whole subtree first (hooks see a consistent world), then destroy.
    object.UpdateHierarchyActive(false);
    std::vector<Component*> comps;
    for (auto& c : object.components_) comps.push_back(c.get());
    for (Component* c : comps) ComponentDestroyed(*c);
    // The object is marked only after its own components have had their hooks; its children follow
    // after that.
    object.MarkDestroyed();
    for (GameObject* child : object.Children()) DestroyTree(*child);
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyed_) return;
    DestroyTree(object);
    hasDestroyed_ = true;
    // Leave the hierarchy now; the memory goes at the flush point.
    graveyard_.push_back(Detach(object));
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds <= 0) {
        Destroy(object);
        return;
    }
    // A delay of 2 s asked for at time 10 falls due at 12. The Ref lets Flush notice that the
    // object has gone in the meantime.
    delayed_.push_back({Ref<GameObject>(object), engine_->Clock().time + delaySeconds});
}

void Scene::Destroy(Component& component) {
    if (component.destroyed_) return;
    ComponentDestroyed(component);
    hasDestroyed_ = true;
    auto& list = component.object_->components_;
    auto it =
        std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; });
    if (it != list.end()) {
        deadComponents_.push_back(std::move(*it));
        list.erase(it);
    }
}

void Scene::Flush() {
    if (!delayed_.empty()) {
        const double now = engine_->Clock().time;
        // Keeps live entries that are not yet due at the front; those due or without an object go
        // to the back. The slack lets an entry due at 12.0000005 fire at 12.
        auto due = std::partition(delayed_.begin(), delayed_.end(), [now](const DelayedDestroy& d) {
            return d.dueTime > now + 1e-6 && d.object;
        });
        // The due entries leave delayed_ before any is fired, because hooks run by Destroy may add
        // new delayed entries.
        std::vector<DelayedDestroy> fire(due, delayed_.end());
        delayed_.erase(due, delayed_.end());
        for (auto& d : fire)
            if (GameObject* o = d.object.Get()) Destroy(*o);
    }
    if (!hasDestroyed_) return;
    // Cleared before freeing, so a destroy made by a destructor can set it again.
    hasDestroyed_ = false;
    // Freeing may run destructors that destroy more; loop until quiet.
    while (!graveyard_.empty() || !deadComponents_.empty()) {
        // The batch is freed when these locals go out of scope at the end of each turn. Anything
        // destroyed meanwhile lands in the member lists and is picked up by the next turn.
        auto objects = std::move(graveyard_);
        auto comps = std::move(deadComponents_);
        graveyard_.clear();
        deadComponents_.clear();
    }
}

void Scene::Teardown() {
    delayed_.clear();
    for (GameObject* root : Roots()) Destroy(*root);
    // Gets Flush past its early return even when there were no roots to destroy.
    hasDestroyed_ = true;
    Flush();
    templates_.clear();
}

// Returns the first match in root order, or null. Templates are kept outside roots_ and are not
// searched.
GameObject* Scene::Find(std::string_view name) const {
    GameObject* found = nullptr;
    for (auto& root : roots_) {
        root->Walk(false, [&](const GameObject& o) {
            if (o.name_ == name) found = const_cast<GameObject*>(&o);
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    for (auto& root : roots_) {
        root->Walk(false, [&](const GameObject& o) {
            if (o.tag_ == tag) found = const_cast<GameObject*>(&o);
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& root : roots_)
        root->Walk(false, [&](const GameObject& o) {
            // Returning true after a match keeps the walk going, so later matches are collected
            // too.
            if (o.tag_ == tag) out.push_back(const_cast<GameObject*>(&o));
            return true;
        });
    return out;
}

// Returns a copy, so callers may create or destroy roots while looping over it.
std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

}  // namespace engine
