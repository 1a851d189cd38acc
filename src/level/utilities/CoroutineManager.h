#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// Runs the routines that must outlive their scene.
class CoroutineManager : public Component {
public:
    void OnCreate() override;

    /// The first that was created; null until then.
    static CoroutineManager* Instance() { return instance_; }
    /// Makes one when there is none, on the object named "CoroutineManager" if the scene has it.
    static CoroutineManager& GetOrCreate();

private:
    static inline Ref<CoroutineManager> instance_;
};

}  // namespace Garvek
