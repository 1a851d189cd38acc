#pragma once

#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace Engine {

class AnimationGraph;

/// Plays the states of a graph on its object. Disabled, it puts the object back to rest; enabled, it starts over.
class Animator : public Component {
public:
    Asset<AnimationGraph> graph;
    bool realTime = false;            ///< goes on while the game is paused
    bool keepStateOnDisable = false;  ///< keeps state and parameters, where otherwise both start over

    static void Describe(Fields<Animator>& fields);
    void OnLateFrame() override;
    void OnDisable() override;

    void SetFloat(std::string_view parameter, float value);
    void SetBool(std::string_view parameter, bool value);
    /// Holds until a transition takes it.
    void SetTrigger(std::string_view parameter);

    /// Plays `clip` wherever the graph names the placeholder.
    void OverrideClip(std::string_view placeholder, Asset<AnimationClip> clip);

    /// Takes the transitions that are due and poses the objects.
    void Advance(float seconds);
    std::string_view stateName() const;
};

}  // namespace Engine
