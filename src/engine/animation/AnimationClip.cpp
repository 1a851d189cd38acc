/*
 * Reads keyframe clips, checks them on loading and samples their tracks. Load makes sure that
 * every track has a key and that key times never go down, and Sample relies on both: it takes the
 * first key without a test for an empty list.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/assets/Content.h"

namespace Engine {

void Codec<AnimationClip::Key>::Read(AnimationClip::Key& key, const Node& node, const ReadContext&) {
    if (node.items().size() == 2) {
        key = {Engine::Read<float>(node.items()[0]), Engine::Read<Vec3>(node.items()[1])};
    } else {
        // `[0.5, 1, 2, 3]` gives time 0.5 and value (1, 2, 3).
        const auto numbers = Engine::Read<Vec4>(node);
        key = {numbers[0], {numbers[1], numbers[2], numbers[3]}};
    }
}

void AnimationClip::Track::Describe(Fields<Track>& fields) {
    fields.Add("target", &Track::target).Add("property", &Track::property);
    fields.Add("linear", &Track::linear).Add("keys", &Track::keys);
}

Vec3 AnimationClip::Track::Sample(float time) const {
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || property == Property::Active) return last.value;
    // The divisor is above zero, since last.time <= time < next->time even when two keys share a
    // time.
    const float share = (time - last.time) / (next->time - last.time);
    // Eased, a share of 0.25 becomes 0.0625 * 2.5, about 0.16.
    return Lerp(last.value, next->value, linear ? share : share * share * (3 - 2 * share));
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::length).Add("loop", &AnimationClip::loop);
    fields.Add("tracks", &AnimationClip::tracks);
}

Asset<AnimationClip> AnimationClip::Load(const std::string& path) {
    const Node source = Content::Read("animations/" + path + ".yaml");
    auto clip = Read<AnimationClip>(source);
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const std::vector<Key>& keys = clip.tracks[i].keys;
        if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time))
            source["tracks"].items()[i].Fail("expected keys, in order of time");
        // A length of 1 with a last key at 1.5 becomes 1.5; a longer length stays, as a pause at
        // the end.
        clip.length = std::max(clip.length, keys.back().time);
    }
    return std::make_shared<AnimationClip>(std::move(clip));
}

}  // namespace Engine
