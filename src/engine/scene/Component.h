#pragma once

#include <functional>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Roster.h"
#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Behaviour on a scene object. A subclass is default-constructible and overrides its callbacks in public.
class Component : public Referent {
public:
    virtual ~Component();

    static void Describe(Fields<Component>&) {}

    /// Once, when the object is first active; every object of its scene or copy is already built and linked.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame in which the component is enabled.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// After every `OnFrame` and routine of the frame, for animation.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that got `OnCreate`.
    virtual void OnDestroy() {}

    SceneObject& object() const { return *object_; }
    Transform& transform() const { return object_->transform(); }
    const ComponentType& type() const { return *type_; }

    template <class T>
    T* GetComponent() const {
        return object_->GetComponent<T>();
    }

    bool enabled() const { return enabled_; }
    /// Does nothing to a component that is withheld.
    void SetEnabled(bool enabled);
    /// Whether content left out something that it needs, so that it takes no part in the scene: it stays disabled,
    /// gets no callback, and the actions that content binds to it do nothing.
    bool withheld() const { return withheld_; }
    /// Where content describes it; nothing for one added by code.
    const Node& source() const { return source_; }
    /// Whether it is between `OnEnable` and `OnDisable`.
    bool isActiveAndEnabled() const { return running_; }

    /// Runs the routine to its first wait. It goes on while this component is merely disabled, and stops when the
    /// object is deactivated or the component destroyed. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    /// Calls `call` after `seconds` of game time, as a routine of this component.
    RoutineHandle CallLater(float seconds, std::function<void()> call);

private:
    friend class RoutineRunner;
    friend class SceneObject;
    friend class World;
    friend void ReadComponent(Component& component, const Node& node);
    friend void Withhold(Component& component, std::string fileToMend);
    friend const std::string& FileToMend(const Component& component);

    /// Makes the calls that bring the component in line with its object's activity and its own switch.
    void Reconcile();

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true, created_ = false, started_ = false, running_ = false, withheld_ = false;
    Node source_;
    std::string fileToMend_;  ///< where it is withheld, the file whose mend brings it back
    int routineCount_ = 0;
    Seat startSeat_, stepSeat_, frameSeat_, lateFrameSeat_;
};

}  // namespace Engine
