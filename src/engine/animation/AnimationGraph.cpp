/*
 * Reads animation graphs and checks them before they are handed out. Load parses the whole graph
 * first, then compares the names in each layer's transitions with its states, so that code playing
 * the graph can use the result of IndexOf as an index.
 */
#include "engine/animation/AnimationGraph.h"

#include <algorithm>

#include "engine/assets/Content.h"

namespace Engine {
namespace {

void CheckNames(const AnimationGraph::Layer& layer, const Node& source) {
    const auto check = [&](const Node& name) {
        if (layer.IndexOf(name.text()) < 0) name.Fail("there is no state \"" + name.text() + "\" in this layer");
    };
    // A layer starts in state 0, so that state has to exist.
    if (layer.states.empty()) source.Fail("expected at least one state");
    for (const Node& transition : source["transitions"].items()) {
        check(transition.Require("to"));
        // An empty `from` has no names to check.
        std::ranges::for_each(transition["from"].items(), check);
    }
}

}  // namespace

void AnimationGraph::State::Describe(Fields<State>& fields) {
    fields.Add("name", &State::name).Add("clip", &State::clip);
    fields.Add("placeholder", &State::placeholder).Add("speed", &State::speed);
}

void AnimationGraph::Transition::Describe(Fields<Transition>& fields) {
    fields.Add("from", &Transition::from).Add("to", &Transition::to).Add("atEnd", &Transition::atEnd);
    fields.Add("when", &Transition::when).Add("unless", &Transition::unless);
}

void AnimationGraph::Layer::Describe(Fields<Layer>& fields) {
    fields.Add("states", &Layer::states).Add("transitions", &Layer::transitions);
}

int AnimationGraph::Layer::IndexOf(const std::string& state) const {
    // Of two states with one name the first is found, so a transition cannot reach the second.
    const auto found = std::ranges::find(states, state, &State::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

void AnimationGraph::Describe(Fields<AnimationGraph>& fields) { fields.Add("layers", &AnimationGraph::layers); }

Asset<AnimationGraph> AnimationGraph::Load(const std::string& path) {
    const Node source = Content::Read("animations/" + path + ".yaml");
    auto graph = Read<AnimationGraph>(source);
    // Entry i of the parsed layers comes from entry i of the source, where a wrong name is
    // reported.
    for (std::size_t i = 0; i < graph.layers.size(); ++i) CheckNames(graph.layers[i], source["layers"].items()[i]);
    return std::make_shared<AnimationGraph>(std::move(graph));
}

}  // namespace Engine
