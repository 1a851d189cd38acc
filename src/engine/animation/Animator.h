#pragma once

#include <string_view>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Poser.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays the states of a graph on its object. Disabled, it puts the object back to rest; enabled, it starts over.
class Animator : public Component {
public:
    Asset<AnimationGraph> graph;
    Asset<AnimationClip> clip;        ///< plays for as long as the animator is enabled, with or without a graph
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
    void OverrideClip(std::string_view placeholder, Asset<AnimationClip> replacement);

    /// Takes the transitions that are due and poses the objects.
    void Advance(float seconds);

private:
    struct Parameter {
        std::string name;
        float value = 0;
        bool trigger = false;
    };
    struct Playback {
        int state = 0;
        float time = 0;
    };

    Parameter* Find(std::string_view name);
    void Set(std::string_view name, float value, bool trigger);
    float ValueOf(std::string_view name);
    const AnimationClip* ClipOf(const AnimationGraph::State& state) const;
    void TakeTransition(const AnimationGraph::Layer& layer, Playback& playback);

    std::vector<Parameter> parameters_;
    std::vector<std::pair<std::string, Asset<AnimationClip>>> overrides_;
    std::vector<Playback> layers_;
    float clipTime_ = 0;
    Poser poser_;
};

}  // namespace Engine
