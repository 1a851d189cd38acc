/*
 * Keeps the object tree consistent: the links between holder and child, the order of siblings, and
 * the activity flags that follow from both. Attach and Detach change only links and stale marks,
 * so SetParent and SetActive finish with RefreshActivity, which works out the flags down the tree
 * and then lets the components of changed objects react. Searches by path go through direct
 * children, or from each descendant in turn.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() {
    // Runs before the members are destroyed, so the children go while this object's own components
    // still exist.
    for (SceneObject* child : children_) delete child;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivity();
}

bool SceneObject::IsTemplate() const {
    return parent_ ? parent_->IsTemplate() : World::Current().IsTemplateRoot(*this);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    for (const SceneObject* above = parent; above; above = above->parent_) assert(above != this);

    // Read before the links change, since afterwards `world()` would be worked out under the new
    // parent.
    const Pose before = transform_.world();
    Detach();
    Attach(parent ? *parent : World::Current().sceneRoot());
    if (keep == Keep::WorldPose) {
        const Pose above = transform_.parent_ ? transform_.parent_->world() : Pose{};
        // Under an unrotated parent at x = 10 with scale 2, an object at world x = 14 with scale 1
        // gets local x = (14 - 10) / 2 = 2 and local scale 0.5. The scale goes through a pose that
        // has nothing but a scale, which brings the guard against division by zero along.
        transform_.SetLocal({above.InverseTransformPoint(before.position),
                             glm::conjugate(above.rotation) * before.rotation,
                             Pose{.scale = above.scale}.InverseTransformPoint(before.scale)});
    }
    RefreshActivity();
}

SceneObject* SceneObject::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Of several children with the same name only the first is followed, even if the rest of the
    // path fits below another.
    const auto child = std::ranges::find(children_, path.substr(0, slash), &SceneObject::name);
    if (child == children_.end()) return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

SceneObject* SceneObject::FindDescendant(std::string_view path) const {
    // The queue grows while it is walked, which visits the tree level by level and so finds the
    // nearest start first.
    std::vector<const SceneObject*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const SceneObject& start = *queue[i];
        if (SceneObject* found = start.FindChild(path)) return found;
        queue.insert(queue.end(), start.children_.begin(), start.children_.end());
    }
    return nullptr;
}

int SceneObject::siblingIndex() const {
    return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    siblings.erase(siblings.begin() + siblingIndex());
    // This object is already out of the list, so the count is one less: with four siblings the
    // index is clamped to 0..3, and 3 means the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, parent_->childCount()), this);
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.create());
    component.object_ = this;
    component.type_ = &type;
    component.Reconcile();
    return component;
}

void SceneObject::Attach(SceneObject& holder) {
    parent_ = &holder;
    holder.children_.push_back(this);
    // Directly below a hidden root `parent()` is null, so local and world pose are the same there.
    transform_.parent_ = parent() ? &holder.transform_ : nullptr;
    transform_.MarkStale();
}

void SceneObject::Detach() {
    // From the back: what comes and goes most, such as shots, came last.
    auto& siblings = parent_->children_;
    // The base of a reverse iterator lies one past its element, hence the `next`: for the last of
    // three, it gives index 2.
    siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
    parent_ = nullptr;
}

void SceneObject::RefreshActivity() {
    // Every flag is set before the first callback, so that callbacks see the finished state. They may come back here,
    // which is why the shared list is used as a stack.
    static std::vector<SceneObject*> changed;
    const std::size_t first = changed.size();
    MarkActivity(changed);
    // `end` is fixed because a nested call adds its entries behind it and cuts them off again
    // before it returns.
    for (std::size_t i = first, end = changed.size(); i < end; ++i) {
        const auto& components = changed[i]->components_;
        for (std::size_t c = 0; c < components.size(); ++c) components[c]->Reconcile();
    }
    changed.resize(first);
}

void SceneObject::MarkActivity(std::vector<SceneObject*>& changed) {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // What lies below depends on this flag and its own switches, so an unchanged flag ends the
    // descent.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    changed.push_back(this);
    for (SceneObject* child : children_) child->MarkActivity(changed);
}

}  // namespace Engine
