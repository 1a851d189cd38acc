/*
 * Plays an optional single clip and the layers of a graph, and passes each playing clip with its
 * time to the poser. Setters only store parameters; Advance reads them, moves each layer by at
 * most one transition, and has the poser write the combined result once at the end.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("graph", &Animator::graph).Add("clip", &Animator::clip).Add("realTime", &Animator::realTime);
}

void Animator::OnLateFrame() { Advance(realTime ? Time::RealDelta() : Time::Delta()); }

void Animator::OnDisable() {
    // The pose stays too, since Apply is not reached.
    if (keepStateOnDisable) return;
    parameters_.clear();
    layers_.clear();
    clipTime_ = 0;
    // No clip has been added since the last Apply, so this call writes the rest values back.
    poser_.Apply();
}

void Animator::SetFloat(std::string_view parameter, float value) { Set(parameter, value, false); }
void Animator::SetBool(std::string_view parameter, bool value) { Set(parameter, value ? 1 : 0, false); }
void Animator::SetTrigger(std::string_view parameter) { Set(parameter, 1, true); }

void Animator::OverrideClip(std::string_view placeholder, Asset<AnimationClip> replacement) {
    // The newest goes in front, where ClipOf finds it before older ones for the same placeholder.
    overrides_.emplace(overrides_.begin(), placeholder, std::move(replacement));
}

void Animator::Advance(float seconds) {
    if (clip) poser_.Add(*clip, clipTime_ += seconds, object());
    // A new layer starts in state 0 at time 0, and without a graph all layers are dropped.
    layers_.resize(graph ? graph->layers.size() : 0);
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const AnimationGraph::Layer& layer = graph->layers[i];
        Playback& playback = layers_[i];
        TakeTransition(layer, playback);
        const AnimationGraph::State& state = layer.states[playback.state];
        // A speed parameter that was never set counts as 0 and holds the state still.
        playback.time += state.speed.empty() ? seconds : seconds * ValueOf(state.speed);
        if (const AnimationClip* playing = ClipOf(state)) poser_.Add(*playing, playback.time, object());
    }
    poser_.Apply();
}

Animator::Parameter* Animator::Find(std::string_view name) {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    return found == parameters_.end() ? nullptr : &*found;
}

void Animator::Set(std::string_view name, float value, bool trigger) {
    if (Parameter* known = Find(name))
        known->value = value;
    else
        parameters_.push_back({std::string(name), value, trigger});
}

float Animator::ValueOf(std::string_view name) {
    const Parameter* parameter = Find(name);
    return parameter ? parameter->value : 0;
}

// An override with a null clip plays nothing rather than falling back to the state's clip.
const AnimationClip* Animator::ClipOf(const AnimationGraph::State& state) const {
    for (const auto& [placeholder, replacement] : overrides_)
        if (placeholder == state.placeholder) return replacement.get();
    return state.clip.get();
}

void Animator::TakeTransition(const AnimationGraph::Layer& layer, Playback& playback) {
    const AnimationGraph::State& state = layer.states[playback.state];
    for (const AnimationGraph::Transition& transition : layer.transitions) {
        if (!transition.from.empty() && std::ranges::count(transition.from, state.name) == 0) continue;
        if (!transition.when.empty() && ValueOf(transition.when) == 0) continue;
        if (!transition.unless.empty() && ValueOf(transition.unless) != 0) continue;
        // Time runs on past the length in a looping clip too, so this asks for one full play. A
        // state without a clip is at its end at once.
        if (transition.atEnd && ClipOf(state) && playback.time < ClipOf(state)->length) continue;

        // A trigger may start the present state over. A bool would do so every frame, so it keeps the state instead.
        Parameter* condition = Find(transition.when);
        // Taking the trigger clears it for the layers that follow as well.
        if (condition && condition->trigger)
            condition->value = 0;
        else if (transition.to == state.name)
            return;
        playback = {layer.IndexOf(transition.to)};
        return;
    }
}

}  // namespace Engine
