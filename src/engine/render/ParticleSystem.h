#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Listed.h"
#include "engine/render/Particle.h"
#include "engine/render/Sprite.h"
#include "engine/render/models/Model.h"

namespace Engine {

/// Emits particles from its object, starting over whenever it is enabled. docs/CONTENT.md explains the fields.
/// A particle's path follows from its birth and its age alone, so a system that is never drawn does no work.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    enum class Shape { Sphere, Dome, Cone, Fountain, Ring, Box };
    enum class Facing { Camera, Flat, Motion };
    enum class Space { World, Local };
    friend constexpr auto EnumNames(Shape) { return "Sphere Dome Cone Fountain Ring Box"; }
    friend constexpr auto EnumNames(Facing) { return "Camera Flat Motion"; }
    friend constexpr auto EnumNames(Space) { return "World Local"; }
    using Range = Vec2;

    int burst = 0;
    float rate = 0, duration = 0, delay = 0;
    bool prewarm = false;

    Shape shape = Shape::Sphere;
    float radius = 0, angle = 15;
    Vec3 box{1};
    Range lifetime{1}, speed{0}, size{1}, rotation{0}, spin{0};
    float startRotation = 0;  ///< radians, added to `rotation`

    Space space = Space::World;
    float gravity = 0, drag = 0, sway = 0;
    Vec3 wind{0};
    std::optional<float> floor;

    std::vector<Color> colors;
    std::vector<float> sizes;
    Facing facing = Facing::Camera;
    float stretch = 0;
    Asset<Sprite> texture = LoadAsset<Sprite>("particles/Glow");
    float additive = 0.5f;
    Asset<Model> model;
    float glow = 0;
    int order = 0;

    static void Describe(Fields<ParticleSystem>& fields);

    void OnEnable() override;

    /// Starts over, unless it is still emitting.
    void Play();
    /// Emits no more; the particles that there are live on.
    void Stop();

    /// Catches up with the clock and replaces the contents of `living` with its particles, oldest first.
    void Advance(std::vector<Particle>& living);

private:
    /// What is settled at a particle's birth. Its vectors are in the system's `space`.
    struct Seed {
        double bornAt;
        float lifetime, size, angle, spin, phase;
        Vec3 position, velocity, axis;
        float scale, emitterHeight;
        float landedAtAge = infinity;
    };

    bool IsImmortal() const { return std::max(lifetime.x, lifetime.y) <= 0; }
    double EmissionEnd() const;
    void Restart();
    void EmitUntil(double now);
    void Emit(double bornAt, double now);
    Ray PickLaunch() const;
    Particle Grow(Seed& seed, float age) const;

    std::vector<Seed> seeds_;
    double startedAt_ = 0, stoppedAt_ = 0;
    std::int64_t startFrame_ = 0;
    bool burstDone_ = false;
    double streamed_ = 0;  ///< how many `rate` has accounted for
    std::optional<double> lastSeenAt_;
    Vec3 lastPosition_{0};
};

}  // namespace Engine
