#pragma once

#include <vector>

#include "engine/render/Particle.h"
#include "engine/render/frame/DrawQueue.h"
#include "engine/render/frame/Residents.h"
#include "engine/render/frame/Ribbon.h"
#include "engine/render/frame/View.h"

namespace Engine {

class LineRenderer;
class ModelRenderer;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;

/// All that one picture of the world shows, culled, sorted and batched. Gathering it needs no GL.
class DrawList {
public:
    DrawList();

    /// Also brings trails and particles up to date. The queues are valid until the scene changes.
    void Gather(const Camera& camera, float aspect);

    View view;
    DrawQueue opaque, blended;
    DrawQueue stillCasters, movingCasters;

private:
    void Add(ModelRenderer& renderer);
    void Add(const SpriteRenderer& renderer);
    void Add(const LineRenderer& line);
    void Add(TrailRenderer& trail);
    void Add(ParticleSystem& system);
    void AddDebris(const ParticleSystem& system);
    void AddRibbon(const Material& material, bool flat);

    Residents<Model, ResidentModel> models_;
    Residents<Sprite, ResidentSprite> sprites_;
    Asset<Sprite> plainBand_;

    // Kept only so that a frame need not allocate.
    Ribbon ribbon_;
    std::vector<Patch> patches_;
    std::vector<Particle> particles_;
};

}  // namespace Engine
