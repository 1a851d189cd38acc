#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Adds up clips and writes the result to the objects. It touches a property only while a clip drives it, and then
/// puts it back as it found it.
class Poser {
public:
    /// `clip` must outlive the poser.
    void Add(const AnimationClip& clip, float time, SceneObject& root);
    /// Writes what was added since the last call.
    void Apply();

private:
    using Property = AnimationClip::Property;

    /// One property of one object.
    struct Channel {
        Ref<SceneObject> target;
        Property property;
        bool driven = false;  ///< a clip has added to it since the last `Apply`
        bool held = false;    ///< the object is not at rest
        Vec3 value{0}, written{0};
        Vec3 rest{0};
        Quat restRotation{1, 0, 0, 0};

        void Hold();
        void Write(Vec3 next);
        Vec3 Neutral() const;
    };

    struct Link {
        const AnimationClip::Track* track;
        std::size_t channel;
    };
    struct Binding {
        const AnimationClip* clip;
        std::vector<Link> links;
    };

    const Binding& Bind(const AnimationClip& clip, SceneObject& root);
    std::size_t ChannelFor(SceneObject& target, Property property);

    std::vector<Channel> channels_;
    std::vector<Binding> bindings_;
};

}  // namespace Engine
