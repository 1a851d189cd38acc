/*
 * Turns the enabled components of a scene into sorted queues of instances and patches for the
 * passes to draw. Gather fixes the view, clears the queues, runs each enabled renderer and
 * particle system through an Add overload and finishes the queues. Models become instances;
 * sprites, lines, trails and textured particles become patches in the blended queue. The scratch
 * buffers `ribbon_`, `patches_` and `particles_` are reused from one component to the next, which
 * works because the queues copy what they are given.
 */
#include "engine/render/frame/DrawList.h"

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace Engine {
namespace {

// What is blended goes in stages. Only surfaces are sorted by depth; the rest are grouped by picture, which nobody
// can tell from the true order and which keeps a battle to a few draw calls.
constexpr int surfaceStage = 0, markStage = 1, ribbonStage = 2, particleStage = 3;

/// White with clear edges, which smooth a plain line where there is no anti-aliasing.
Asset<Sprite> PlainBand() {
    // One pixel wide and 16 high in RGBA is 64 bytes; zeroing the first and last alpha clears the
    // two long edges.
    Bitmap band{1, 16, std::vector<std::uint8_t>(64, 255)};
    band.pixels[3] = band.pixels.back() = 0;
    return Sprite::FromBitmap(std::move(band));
}

Instance Dressed(Instance instance, const ModelRenderer& renderer) {
    const Material& material = renderer.material;
    instance.color = material.color;
    instance.flash = renderer.flash;
    instance.textureScale = material.textureScale;
    instance.textureOffset = material.textureOffset;
    instance.glow = material.glow;
    instance.cover = material.blend != Material::Blend::Additive;
    return instance;
}

// A picture that faces the camera would be cut off by the ground it stands on. This one looks the same from the eye.
Particle BroughtNearer(Particle particle, const View& view) {
    const Vec3 sight = view.SightTo(particle.position);
    const float farthest = view.orthographic ? view.DepthOf(particle.position) / 2 : 0.75f;
    // Moves the particle towards the eye by half its size and shrinks it in proportion: size 2 at
    // distance 10 goes to distance 9 with size 1.8, which looks the same. The cap of 0.75 keeps a
    // near one from reaching the eye, and 1e-3 avoids dividing by zero. Orthographic size does not
    // depend on distance, so it is kept.
    const float share = std::min(particle.size / 2 / std::max(Length(sight), 1e-3f), farthest);
    particle.position -= sight * share;
    if (!view.orthographic) particle.size *= 1 - share;
    return particle;
}

Patch PatchOf(const Particle& particle, const ParticleSystem& system, const View& view) {
    const Color tint = Patch::Tint(particle.color, system.additive);
    const float half = particle.size / 2;
    if (system.facing == ParticleSystem::Facing::Motion) {
        const Vec3 sight = Normalized(view.SightTo(particle.position));
        // Leaves only the motion across the line of sight. With size 0.2, seen speed 4 and stretch
        // 0.1 the patch is 0.2 + 0.4 = 0.6 long. A particle that seems to stand still has no
        // direction, so the view's right stands in.
        const Vec3 seenMotion = particle.velocity - sight * glm::dot(particle.velocity, sight);
        const Vec3 ahead = Length(seenMotion) > 1e-3f ? Normalized(seenMotion) : view.right;
        return Patch::Around(particle.position, ahead * half + seenMotion * (system.stretch / 2),
                             glm::cross(sight, ahead) * half, tint);
    }
    const bool flat = system.facing == ParticleSystem::Facing::Flat;
    const Vec3 right = (flat ? rightAxis : view.right) * half, up = (flat ? forwardAxis : view.up) * half;
    const float cosine = std::cos(particle.angle), sine = std::sin(particle.angle);
    return Patch::Around(particle.position, right * cosine - up * sine, up * cosine + right * sine, tint);
}

}  // namespace

DrawList::DrawList() : plainBand_(PlainBand()) {}

void DrawList::Gather(const Camera& camera, float aspect) {
    // The view comes first, since the Add overloads cull and sort with it, and unused residents go
    // before batches take raw pointers to them. Batches exist only after Finish.
    view = View(camera, aspect);
    models_.DropUnused();
    sprites_.DropUnused();
    const auto queues = {&opaque, &blended, &stillCasters, &movingCasters};
    for (DrawQueue* queue : queues) queue->Clear();
    const auto add = [this](auto& component) { Add(component); };
    ModelRenderer::ForEachEnabled(add);
    SpriteRenderer::ForEachEnabled(add);
    LineRenderer::ForEachEnabled(add);
    TrailRenderer::ForEachEnabled(add);
    ParticleSystem::ForEachEnabled(add);
    for (DrawQueue* queue : queues) queue->Finish();
}

void DrawList::Add(ModelRenderer& renderer) {
    ResidentModel* model = models_.Of(renderer.model);
    if (!model) return;
    const Pose& pose = renderer.transform().world();
    const Bounds bounds = model->BoundsAt(pose);
    const Instance instance(pose);
    const Material& material = renderer.material;
    const bool isOpaque = material.blend == Material::Blend::Opaque;
    // Tested before the camera's frustum, because a model out of view can still cast a shadow into
    // it. With no texture and equal ranks, casters batch by model and mirroring alone.
    if (isOpaque && renderer.castShadows && view.light.shadowStrength > 0 && view.sunFrustum.Touches(bounds))
        (renderer.CheckStillness() ? stillCasters : movingCasters).Add({}, *model, nullptr, instance);
    if (!view.frustum.Touches(bounds)) return;
    // Small opaque things go first, so that the ground is not shaded where they hide it.
    const DrawQueue::Rank rank = isOpaque ? DrawQueue::Rank{.key = model->radius()}
                                          : DrawQueue::Rank{material.order, surfaceStage, -view.DepthOf(bounds.center)};
    (isOpaque ? opaque : blended).Add(rank, *model, sprites_.Of(material.texture), Dressed(instance, renderer));
}

void DrawList::Add(const SpriteRenderer& renderer) {
    const Pose& pose = renderer.transform().world();
    const Vec2 half = renderer.Extent() / 2.f;
    if (!renderer.sprite || !view.frustum.Touches({pose.position, Length(half)})) return;
    const Vec3 right = pose.rotation * rightAxis, up = pose.rotation * upAxis;
    const Patch patch = Patch::Around(pose.position, right * half.x, up * half.y, Patch::Tint(renderer.color, 0));
    // Depth is negated so that the farthest is drawn first: -20 sorts before -5.
    blended.Add({renderer.order, surfaceStage, -view.DepthOf(pose.position)}, *sprites_.Of(renderer.sprite),
                Tiling::None, {&patch, 1});
}

void DrawList::Add(const LineRenderer& line) {
    ribbon_.Clear();
    // Converted to float before subtracting, so an empty line does not wrap around; at least 1, so
    // a single point does not divide by zero. Three points get 0, 0.5 and 1.
    const float last = std::max(static_cast<float>(line.points.size()) - 1, 1.f);
    for (float index = 0; const Vec3& point : line.points)
        ribbon_.Add({point, Lerp(line.startWidth, line.endWidth, index++ / last) * line.widthMultiplier});
    AddRibbon(line.material, line.flat);
}

void DrawList::Add(TrailRenderer& trail) {
    if (trail.seconds <= 0) return;
    ribbon_.Clear();
    for (const TrailRenderer::Mark& mark : trail.Advance()) {
        // Falls from 1 to 0 with age: halfway through its seconds a mark has youth 0.5 and about
        // 0.71 of the width. An expired mark is clamped to 0 and so has no width.
        const float youth = Clamp01(1 - static_cast<float>(Time::PreciseNow() - mark.time) / trail.seconds);
        ribbon_.Add({mark.position, trail.width * std::sqrt(youth), youth});
    }
    AddRibbon(trail.material, false);
}

void DrawList::Add(ParticleSystem& system) {
    // Runs before any test of visibility, so particles out of view move on too.
    system.Advance(particles_);
    if (system.model) return AddDebris(system);
    if (!system.texture) return;
    const bool flat = system.facing == ParticleSystem::Facing::Flat;
    patches_.clear();
    for (const Particle& particle : particles_)
        if (view.frustum.Touches({particle.position, particle.size + Length(particle.velocity) * system.stretch}))
            patches_.push_back(PatchOf(flat ? particle : BroughtNearer(particle, view), system, view));
    // The whole system is one run, so its particles are not sorted by depth. Of equal order and
    // stage, less additive systems go first.
    blended.Add({system.order, flat ? markStage : particleStage, system.additive}, *sprites_.Of(system.texture),
                Tiling::None, patches_);
}

void DrawList::AddDebris(const ParticleSystem& system) {
    // The caller has checked that a model is set. Debris goes in without a frustum test and is not
    // added to the shadow casters.
    ResidentModel& model = *models_.Of(system.model);
    for (const Particle& particle : particles_) {
        Instance instance({particle.position, glm::angleAxis(particle.angle, particle.axis), Vec3(particle.size)});
        instance.color = particle.color;
        instance.glow = system.glow;
        opaque.Add({.key = model.radius()}, model, nullptr, instance);
    }
}

void DrawList::AddRibbon(const Material& material, bool flat) {
    // Expects the caller to have filled `ribbon_`; the patches laid from it go to the queue in one
    // run.
    ribbon_.Lay(material, flat, view, patches_);
    ResidentSprite& texture = *sprites_.Of(material.texture ? material.texture : plainBand_);
    blended.Add({material.order, flat ? markStage : ribbonStage}, texture, Tiling::Lengthwise, patches_);
}

}  // namespace Engine
