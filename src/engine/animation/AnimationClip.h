#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace Engine {

/// Keyframes for an object and its descendants: animations/`path`.yaml, as docs/CONTENT.md describes.
class AnimationClip {
public:
    /// The first three are relative to the rest pose, so one clip suits many models.
    enum class Property { Position, Rotation, Scale, Alpha, Active, Flash };
    friend constexpr auto EnumNames(Property) { return "position rotation scale alpha active flash"; }

    struct Key {
        float time = 0;
        Vec3 value{0};
    };

    struct Track {
        std::string target;  ///< every descendant of this name; empty for the animator's own object
        Property property = Property::Position;
        bool linear = false;  ///< otherwise it eases in and out of each key
        std::vector<Key> keys;

        static void Describe(Fields<Track>& fields);
        Vec3 Sample(float time) const;
    };

    float length = 0;  ///< seconds
    bool loop = false;
    std::vector<Track> tracks;

    static void Describe(Fields<AnimationClip>& fields);
    static Asset<AnimationClip> Load(const std::string& path);
};

/// A key is written `[time, value]` or `[time, x, y, z]`.
template <>
struct Codec<AnimationClip::Key> : PlainCodec<AnimationClip::Key> {
    static void Read(AnimationClip::Key& key, const Node& node, const ReadContext&);
};

}  // namespace Engine
