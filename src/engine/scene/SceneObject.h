#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// What an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search looks at inactive objects too.
enum class Include { ActiveOnly, Inactive };

/// A named place in the hierarchy. It owns its children and its components.
class SceneObject final : public Referent {
public:
    explicit SceneObject(std::string objectName);
    ~SceneObject();

    std::string name;
    std::string tag;
    int layer = 0;  ///< 0..31
    /// Where content describes it, for errors that ask for more of it: the file of the template it is made from, or
    /// else its own lines. Nothing for an object that code makes.
    Node source;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    /// Whether this and all its ancestors are active, in a running scene. Never true of a template.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsTemplate() const;

    /// Null at the top of the hierarchy.
    SceneObject* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    /// The parent, or for an object at the top the hidden root of its scene or template.
    SceneObject* holder() const { return parent_; }
    /// Becomes the last child of `parent`, or the last object at the top of the scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);

    /// Valid until the hierarchy changes; use `ChildrenSnapshot` for a loop that may change it.
    std::span<SceneObject* const> children() const { return children_; }
    std::vector<SceneObject*> ChildrenSnapshot() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Null when out of range.
    SceneObject* GetChild(int index) const;
    /// Follows a "/"-separated path through direct children, inactive ones too.
    SceneObject* FindChild(std::string_view path) const;
    /// The same, but the path may start at any descendant; the nearest that fits is taken.
    SceneObject* FindDescendant(std::string_view path) const;

    int siblingIndex() const;
    /// Clamped to the places there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// On an active object, the component gets `OnCreate` and `OnEnable` before this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }

    /// On this object or below it, depth first, inactive objects too.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) return own;
        for (const SceneObject* child : children_)
            if (T* found = child->GetComponentInChildren<T>()) return found;
        return nullptr;
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInAncestors() const {
        for (const SceneObject* object = this; object; object = object->parent())
            if (T* found = object->GetComponent<T>()) return found;
        return nullptr;
    }

    std::span<const std::unique_ptr<Component>> components() const { return components_; }

private:
    friend class World;

    void Attach(SceneObject& holder);
    void Detach();
    void RefreshActivity();
    void MarkActivity(std::vector<SceneObject*>& changed);

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Transform transform_{*this};
    SceneObject* parent_ = nullptr;       ///< a top-level object's is one of the world's hidden roots
    std::vector<SceneObject*> children_;  ///< owned
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Engine
