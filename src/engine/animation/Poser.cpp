/*
 * Combines the samples of several clips and writes each animated property once. Add finds a
 * channel for each target of a track and mixes the samples into it; Apply then writes the
 * channels, captures the rest value before the first write and returns to it once no clip drives
 * the channel. Calls to Add must therefore come before the Apply of the same frame, or the
 * property falls back to rest.
 */
#include "engine/animation/Poser.h"

#include <algorithm>

#include "engine/render/ModelRenderer.h"
#include "engine/widgets/CanvasGroup.h"

namespace Engine {
namespace {

template <class Visit>
void ForEachDescendant(const SceneObject& object, const Visit& visit) {
    for (SceneObject* child : object.children()) {
        visit(*child);
        ForEachDescendant(*child, visit);
    }
}

/// The brightest channel of `light` is the strength of the flash.
void Flash(SceneObject& target, Vec3 light) {
    // Light (2, 1, 0) gives strength 2 and hue (1, 0.5, 0). Black has no strength to divide by.
    const float strength = std::max({light.r, light.g, light.b});
    const Vec3 hue = strength > 0 ? light / strength : light;
    const auto flash = [&](const SceneObject& object) {
        if (auto* renderer = object.GetComponent<ModelRenderer>()) renderer->flash = {hue.r, hue.g, hue.b, strength};
    };
    flash(target);
    ForEachDescendant(target, flash);
}

}  // namespace

void Poser::Add(const AnimationClip& clip, float time, SceneObject& root) {
    // A loop of length 2 at time 5 samples at 1. Without a loop the time passes the end, where
    // Sample holds the last key.
    if (clip.loop && clip.length > 0) time = std::fmod(time, clip.length);
    for (const auto& [track, index] : Bind(clip, root).links) {
        Channel& channel = channels_[index];
        const Vec3 sample = track->Sample(time);
        // The first sample replaces the value left from the last frame. Later ones multiply for
        // scale and alpha, so 2 and 1.5 give 3, and add up otherwise; for Active the last clip
        // wins.
        if (!std::exchange(channel.driven, true) || channel.property == Property::Active)
            channel.value = sample;
        else if (channel.property == Property::Scale || channel.property == Property::Alpha)
            channel.value *= sample;
        else
            channel.value += sample;
    }
}

void Poser::Apply() {
    for (Channel& channel : channels_) {
        const bool driven = std::exchange(channel.driven, false);
        if (!channel.target || (!driven && !channel.held)) continue;
        // Must come before Write, which would change what is to be kept as rest.
        if (!channel.held) channel.Hold();
        channel.held = driven;
        channel.Write(driven ? channel.value : channel.Neutral());
    }
}

const Poser::Binding& Poser::Bind(const AnimationClip& clip, SceneObject& root) {
    // A clip is known by its address and its targets are searched for once, so objects added or
    // renamed later are not linked.
    const auto known = std::ranges::find(bindings_, &clip, &Binding::clip);
    if (known != bindings_.end()) return *known;

    Binding& binding = bindings_.emplace_back(Binding{&clip});
    for (const AnimationClip::Track& track : clip.tracks) {
        const auto link = [&](SceneObject& to) { binding.links.push_back({&track, ChannelFor(to, track.property)}); };
        if (track.target.empty()) link(root);
        ForEachDescendant(root, [&](SceneObject& object) {
            if (object.name == track.target) link(object);
        });
    }
    return binding;
}

// Gives an index because channels_ may move as it grows. Clips that drive the same property of an
// object share its channel.
std::size_t Poser::ChannelFor(SceneObject& target, Property property) {
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].target == &target && channels_[i].property == property) return i;
    channels_.push_back({&target, property});
    return channels_.size() - 1;
}

void Poser::Channel::Hold() {
    restRotation = target->transform().localRotation();
    rest = property == Property::Active  ? Vec3(target->activeSelf())
           : property == Property::Alpha ? Vec3(target->GetOrAddComponent<CanvasGroup>().alpha)
                                         : target->transform().localScale();
    written = Neutral();
}

// The value that leaves the object at rest: 1 for a factor, 0 for an offset, and the rest value
// itself where Write sets it outright.
Vec3 Poser::Channel::Neutral() const {
    switch (property) {
        case Property::Scale: return Vec3(1);
        case Property::Alpha:
        case Property::Active: return rest;
        default: return Vec3(0);
    }
}

void Poser::Channel::Write(Vec3 next) {
    // If x goes from 1 to 3 while a layout has moved the object to 21, it ends at 23.
    const Vec3 last = std::exchange(written, next);
    if (next == last) return;
    Transform& transform = target->transform();
    switch (property) {
        // By the difference, so that a layout or other code may move the object meanwhile.
        case Property::Position: return transform.SetLocalPosition(transform.localPosition() + (next - last));
        case Property::Rotation: return transform.SetLocalRotation(restRotation * Euler(next));
        case Property::Scale: return transform.SetLocalScale(rest * next);
        case Property::Alpha: target->GetOrAddComponent<CanvasGroup>().alpha = next.x; return;
        case Property::Active: return target->SetActive(next.x > 0);
        case Property::Flash: return Flash(*target, next);
    }
}

}  // namespace Engine
