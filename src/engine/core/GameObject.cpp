/*
 * Implements the tree, the activation state and the 2D transform of scene objects. SetActive,
 * Attach and SetParent feed activation changes to UpdateHierarchyActive, which updates the cached
 * activeInHierarchy_ flag, reports components to the scene and then descends into the children.
 * Until the scene is loaded, only flags are written and no hooks run. World poses are not cached:
 * each query walks up the parent chain, so moving a parent moves its subtree without further work.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/CallbackList.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

// Returns nullptr for a target that has no copy in the map, whereas ReferenceRemapper::Remap
// leaves such a reference as it was.
Lifetime* detail::RemappedTarget(const ReferenceRemapper& map, const Lifetime* original) {
    if (const auto* component = dynamic_cast<const Component*>(original)) {
        auto it = map.components.find(component);
        return it != map.components.end() ? it->second : nullptr;
    }
    if (const auto* object = dynamic_cast<const GameObject*>(original)) {
        auto it = map.objects.find(object);
        return it != map.objects.end() ? it->second : nullptr;
    }
    return nullptr;
}

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (!c->destroyed_ && c->name_ == name) return c.get();
    return nullptr;
}

// A match deep under the first child wins over a direct second child, because each subtree is
// searched before the next sibling.
GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (auto& c : children_) {
        if (c->destroyed_) continue;
        if (c->name_ == name) return c.get();
        if (GameObject* found = c->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

bool GameObject::ParentActive() const {
    return parent_ ? parent_->activeInHierarchy_ : true;
}

void GameObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    activeSelf_ = active;
    // A template only remembers the flag; it is never active in the hierarchy.
    if (isTemplate_) return;
    if (!scene_->Loaded()) {
        activeInHierarchy_ = ParentActive() && activeSelf_;
        return;
    }
    UpdateHierarchyActive(ParentActive());
}

void GameObject::UpdateHierarchyActive(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !destroyed_ && !isTemplate_;
    // An unchanged state ends the walk here, so a subtree below a child that is switched off
    // itself gets no hooks.
    if (now == activeInHierarchy_) return;
    // Stored before any hook runs: a component added by a hook is then reported by Attach, and the
    // snapshot below does not contain it, so it is not reported twice.
    activeInHierarchy_ = now;
    // Snapshots: hooks may add or remove components and children meanwhile.
    std::vector<Component*> comps;
    comps.reserve(components_.size());
    for (auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (activeInHierarchy_ != now || destroyed_) break;  // a hook changed our state
        if (c->destroyed_) continue;
        if (now)
            scene_->ComponentBecameActive(*c);
        else
            scene_->ComponentBecameInactive(*c);
    }
    // A hook that flipped the state ran its own nested update, which has already visited the
    // children.
    if (activeInHierarchy_ != now) return;
    for (GameObject* child : Children()) {
        // Hooks of an earlier sibling may have moved or destroyed this child since the snapshot.
        if (child->parent_ != this || child->destroyed_) continue;
        child->UpdateHierarchyActive(activeInHierarchy_);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner must be set before the activation below, whose hooks may ask for it.
    c.object_ = this;
    components_.push_back(std::move(component));
    if (scene_->Loaded() && activeInHierarchy_) scene_->ComponentBecameActive(c);
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_ || destroyed_) return;
    VANTLE_CHECK_OR_RETURN_VOID(
        parent == nullptr || (parent != this && !parent->IsDescendantOf(*this)),
        "SetParent: an object cannot be moved under itself or its descendants");
    VANTLE_CHECK_OR_RETURN_VOID(
        !isTemplate_ && (parent == nullptr || !parent->isTemplate_),
        "SetParent: templates and scene objects cannot be mixed; use Instantiate");
    // Read while the old parent still applies. Only position and rotation are restored later; the
    // local scale stays, so the world scale may change.
    const Vec3 worldPos = Position();
    const float worldRot = Rotation();
    auto self = scene_->Detach(*this);
    scene_->Adopt(std::move(self), parent);
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    // Comes after the pose is restored, so activation hooks already see the final position.
    if (scene_->Loaded())
        UpdateHierarchyActive(ParentActive());
    else
        activeInHierarchy_ = ParentActive() && activeSelf_;
}

std::size_t GameObject::SiblingIndex() const {
    const auto& list =
        parent_ ? parent_->children_ : (isTemplate_ ? scene_->templates_ : scene_->roots_);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

// The index is the final position, past-the-end values meaning last. In A B C D, moving A to 2
// first leaves B C D and then gives B C A D.
void GameObject::SetSiblingIndex(std::size_t index) {
    auto& list = parent_ ? parent_->children_ : (isTemplate_ ? scene_->templates_ : scene_->roots_);
    const std::size_t from = SiblingIndex();
    index = std::min(index, list.size() - 1);
    if (from == index) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

bool GameObject::IsDescendantOf(const GameObject& other) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// Scales, rotates, then translates, at each level up to the root. With position (10, 0), rotation
// 180 and scale 2, the point (1, 0) becomes (2, 0), (-2, 0) and then (8, 0).
Vec2 GameObject::TransformPoint(Vec2 local) const {
    Vec2 p{local.x * localScale_.x, local.y * localScale_.y};
    p = p.Rotated(localRotation_) + localPosition_.xy();
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint from the root downwards, with the steps reversed. An axis with zero scale
// cannot be inverted and yields 0 instead of a division by zero.
Vec2 GameObject::InverseTransformPoint(Vec2 world) const {
    Vec2 q = parent_ ? parent_->InverseTransformPoint(world) : world;
    q = (q - localPosition_.xy()).Rotated(-localRotation_);
    return {localScale_.x != 0 ? q.x / localScale_.x : 0,
            localScale_.y != 0 ? q.y / localScale_.y : 0};
}

Vec3 GameObject::Position() const {
    if (!parent_) return localPosition_;
    Vec2 xy = parent_->TransformPoint(localPosition_.xy());
    // Depth simply adds up along the chain; parent scale and rotation do not affect it.
    return {xy.x, xy.y, parent_->Position().z + localPosition_.z};
}

void GameObject::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    Vec2 xy = parent_->InverseTransformPoint(world.xy());
    localPosition_ = {xy.x, xy.y, world.z - parent_->Position().z};
}

// Angles are summed without wrapping: 350 under a parent at 20 reads 370.
float GameObject::Rotation() const {
    return parent_ ? parent_->Rotation() + localRotation_ : localRotation_;
}

void GameObject::SetRotation(float degrees) {
    localRotation_ = parent_ ? degrees - parent_->Rotation() : degrees;
}

Vec3 GameObject::LossyScale() const {
    if (!parent_) return localScale_;
    Vec3 p = parent_->LossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

int GameObject::SendMessage(std::string_view method) {
    std::vector<Component*> comps;
    for (auto& c : components_) comps.push_back(c.get());
    int answered = 0;
    for (Component* c : comps) {
        // Checked again for each component, since an earlier handler may have destroyed it or the
        // whole object. Inactive components are called as well.
        if (c->destroyed_ || destroyed_) continue;
        bool handled = false;
        CallHook(*c, method, [&] { handled = c->OnMessage(method); });
        if (handled) answered++;
    }
    return answered;
}

// Clears the active flag without running hooks, and later activation updates then find nothing to
// change, so deactivation hooks have to run before this call.
void GameObject::MarkDestroyed() {
    destroyed_ = true;
    activeInHierarchy_ = false;
    EndLife();
}

}  // namespace engine
