#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// States and the transitions between them: animations/`path`.yaml. Each layer is in one state, at first its first,
/// and the clips of all layers add up.
class AnimationGraph {
public:
    struct State {
        std::string name;
        Asset<AnimationClip> clip;
        std::string placeholder;  ///< under this name an animator may put a clip of its own
        std::string speed;        ///< a parameter that scales time

        static void Describe(Fields<State>& fields);
    };

    struct Transition {
        std::vector<std::string> from;  ///< empty for any state
        std::string to;
        std::string when, unless;  ///< parameters that must be set, and not set
        bool atEnd = false;        ///< the clip must have played once

        static void Describe(Fields<Transition>& fields);
    };

    struct Layer {
        std::vector<State> states;
        std::vector<Transition> transitions;  ///< the first that applies is taken

        static void Describe(Fields<Layer>& fields);
        /// -1 for an unknown name.
        int IndexOf(const std::string& state) const;
    };

    std::vector<Layer> layers;

    static void Describe(Fields<AnimationGraph>& fields);
    static Asset<AnimationGraph> Load(const std::string& path);
};

}  // namespace Engine
