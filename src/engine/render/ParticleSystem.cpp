/*
 * Turns a clock and a few ranges into particles. Advance drives it: EmitUntil works out which
 * births are due since the start, Emit fixes each one's random choices in a seed, and Grow
 * computes the particle afresh from its seed and age. No position is carried from picture to
 * picture; apart from the seeds, what persists is the emission clock, the count of streamed births
 * and the place and time of the last Advance. Play and Stop only move the clock's limits, and the
 * next Advance acts on them.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/frame/Bounds.h"

namespace Engine {
namespace {

float Pick(ParticleSystem::Range range) { return Random::Visual().Range(range.x, range.y); }

/// Evenly from the band of the unit sphere between two heights.
Vec3 PickDirection(float lowest, float highest) {
    // Equal slices of height cover equal areas of a sphere, so an even height gives an even
    // spread. Equal bounds of 0 give a level direction.
    const float height = Pick({lowest, highest}), heading = Pick({0, 2 * pi});
    const float reach = std::sqrt(std::max(0.f, 1 - height * height));
    return {reach * std::sin(heading), height, reach * std::cos(heading)};
}

/// The value `share` of the way through evenly spread `stops`.
template <class T>
T Along(const std::vector<T>& stops, float share, T otherwise) {
    if (stops.empty()) return otherwise;
    // With three stops, a share of 0.75 gives place 1.5, halfway between the second and the third.
    // At a share of 1 the next index is held at the last stop.
    const float place = Clamp01(share) * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], glm::fract(place));
}

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Add("burst", &ParticleSystem::burst)
        .Add("rate", &ParticleSystem::rate)
        .Add("duration", &ParticleSystem::duration)
        .Add("delay", &ParticleSystem::delay)
        .Add("prewarm", &ParticleSystem::prewarm)
        .Add("shape", &ParticleSystem::shape)
        .Add("radius", &ParticleSystem::radius)
        .Add("angle", &ParticleSystem::angle)
        .Add("box", &ParticleSystem::box)
        .Add("lifetime", &ParticleSystem::lifetime)
        .Add("speed", &ParticleSystem::speed)
        .Add("size", &ParticleSystem::size)
        .Add("rotation", &ParticleSystem::rotation)
        .Add("spin", &ParticleSystem::spin)
        .Add("space", &ParticleSystem::space)
        .Add("gravity", &ParticleSystem::gravity)
        .Add("drag", &ParticleSystem::drag)
        .Add("sway", &ParticleSystem::sway)
        .Add("wind", &ParticleSystem::wind)
        .Add("floor", &ParticleSystem::floor)
        .Add("colors", &ParticleSystem::colors)
        .Add("sizes", &ParticleSystem::sizes)
        .Add("facing", &ParticleSystem::facing)
        .Add("stretch", &ParticleSystem::stretch)
        .Add("texture", &ParticleSystem::texture)
        .Add("additive", &ParticleSystem::additive)
        .Add("model", &ParticleSystem::model)
        .Add("glow", &ParticleSystem::glow)
        .Add("order", &ParticleSystem::order);
}

void ParticleSystem::OnEnable() {
    Listed::OnEnable();
    seeds_.clear();
    // Forgetting the last sighting keeps new births from being spread back to where the object was
    // before it was disabled.
    lastSeenAt_.reset();
    Restart();
}

void ParticleSystem::Play() {
    // Only a system with a rate counts as still emitting. A pure burst starts over at each call
    // and adds to the particles still alive.
    if (rate > 0 && Time::PreciseNow() < EmissionEnd()) return;
    // Immortal seeds are never erased by Advance, so without this every replay would pile another
    // burst on the last.
    if (IsImmortal()) seeds_.clear();
    Restart();
}

void ParticleSystem::Stop() { stoppedAt_ = std::min(stoppedAt_, Time::PreciseNow()); }

void ParticleSystem::Advance(std::vector<Particle>& living) {
    const double now = Time::PreciseNow();
    // Emission comes before the two updates below, because Emit needs the time and position of the
    // previous picture.
    EmitUntil(now);
    lastSeenAt_ = now;
    lastPosition_ = transform().position();
    if (!IsImmortal()) std::erase_if(seeds_, [&](const Seed& seed) { return now - seed.bornAt >= seed.lifetime; });
    living.clear();
    for (Seed& seed : seeds_) living.push_back(Grow(seed, static_cast<float>(now - seed.bornAt)));
}

double ParticleSystem::EmissionEnd() const {
    return duration > 0 ? std::min(stoppedAt_, startedAt_ + delay + duration) : stoppedAt_;
}

void ParticleSystem::Restart() {
    startedAt_ = Time::PreciseNow();
    stoppedAt_ = infinity;
    startFrame_ = Time::Frame();
    burstDone_ = false;
    streamed_ = 0;
}

void ParticleSystem::EmitUntil(double now) {
    // A flash that began in an early step of a long frame must not be over before it is first seen.
    if (startFrame_ == Time::Frame()) startedAt_ = now;
    // The two ends of the range may be in either order.
    const float longestLife = std::max(lifetime.x, lifetime.y);
    // Prewarming moves the start back by one longest life, so the first picture already shows a
    // full stream.
    const double start = startedAt_ + delay - (prewarm ? longestLife : 0);
    if (now < start || stoppedAt_ <= start) return;
    if (!std::exchange(burstDone_, true))
        for (int i = 0; i < burst; ++i) Emit(start, now);
    // Births too old to be alive are counted but not emitted. At a rate of 10 with lives of up to
    // 2 seconds, a system first drawn after 60 seconds skips to 580 and emits only the last 20.
    // When lifetimes are zero this skips every birth, so an immortal system has only its burst.
    streamed_ = std::max(streamed_, std::ceil((now - longestLife - start) * rate));
    for (const double due = (std::min(now, EmissionEnd()) - start) * rate; streamed_ < due; ++streamed_)
        Emit(start + streamed_ / rate, now);
}

void ParticleSystem::Emit(double bornAt, double now) {
    // Local seeds are stored untransformed, and Grow applies the object's current pose to them.
    const Pose pose = space == Space::World ? transform().world() : Pose{};
    // Births between two pictures are spread along the way, or a fast emitter would leave clumps.
    const bool justSeen = space == Space::World && lastSeenAt_ && now > *lastSeenAt_ && now - *lastSeenAt_ < 0.25;
    // If the last picture was 0.1 seconds ago and the birth 0.025, the particle starts a quarter
    // of the way back to the old position. After a gap of 0.25 seconds or more, it starts at the
    // current one.
    const float wayBack = justSeen ? static_cast<float>((now - bornAt) / (now - *lastSeenAt_)) : 0;
    const Vec3 lag = (lastPosition_ - pose.position) * Clamp01(wayBack);
    const Ray launch = PickLaunch();
    seeds_.push_back({.bornAt = bornAt,
                      .lifetime = Pick(lifetime),
                      .size = Pick(size),
                      .angle = startRotation + Pick(rotation) * radiansPerDegree,
                      .spin = Pick(spin) * radiansPerDegree,
                      .phase = Pick({0, 2 * pi}),
                      .position = pose.TransformPoint(launch.start) + lag,
                      .velocity = pose.rotation * launch.direction * Pick(speed) * LargestMagnitude(pose.scale),
                      .axis = PickDirection(-1, 1),
                      .scale = LargestMagnitude(transform().world().scale),
                      .emitterHeight = transform().position().y});
}

Ray ParticleSystem::PickLaunch() const {
    if (shape == Shape::Box) return {box * Vec3{Pick({-1, 1}), Pick({-1, 1}), Pick({-1, 1})} / 2.f, upAxis};
    if (shape == Shape::Cone || shape == Shape::Fountain) {
        // Both shapes are built pointing up; Cone is then tipped a quarter turn about the right
        // axis.
        const Quat aim = shape == Shape::Cone ? AngleAxis(90, rightAxis) : noRotation;
        // The square root spreads starts evenly over the disc, as area grows with the square of
        // the distance: half of them lie beyond 0.71 of the radius. The cube root below does the
        // same for a volume.
        return {aim * PickDirection(0, 0) * radius * std::sqrt(Pick({0, 1})),
                aim * PickDirection(std::cos(angle * radiansPerDegree), 1)};
    }
    const Vec3 outward = PickDirection(shape == Shape::Sphere ? -1 : 0, shape == Shape::Ring ? 0 : 1);
    return {outward * radius * (shape == Shape::Ring ? 1 : std::cbrt(Pick({0, 1}))), outward};
}

Particle ParticleSystem::Grow(Seed& seed, float age) const {
    // After landing, time stands still for place and spin, while colour and size go on with the
    // age.
    const float time = std::min(age, seed.landedAtAge);
    // Motion under drag, solved exactly: how far a unit of launch speed, and a unit of pull, have carried it.
    const bool dragged = drag > 0.01f;
    // With a drag of 2, after one second, coasted is 0.43 instead of 1 and pulled 0.28 instead of
    // 0.5. Slight drag takes the plain formulas, which avoids dividing by almost nothing.
    const float coasted = dragged ? -std::expm1(-drag * time) / drag : time;
    const float pulled = dragged ? (time - coasted) / drag : time * time / 2;
    const Vec3 pull = -upAxis * gravity;
    const Vec3 flutter(std::sin(time * 1.7f + seed.phase), 0, std::sin(time * 1.1f + 3 * seed.phase));
    Vec3 position = seed.position + seed.velocity * coasted, velocity = seed.velocity * (1 - drag * coasted);
    if (space == Space::Local) {
        position = transform().world().TransformPoint(position);
        velocity = transform().rotation() * velocity * seed.scale;
    }
    // Added after the local transform, so gravity, wind and sway keep to the world's axes however
    // the object turns.
    position += (pull * pulled + wind * time + flutter * sway / 2.f) * seed.scale;
    velocity += (pull * coasted + wind) * seed.scale;
    if (const float ground = floor ? seed.emitterHeight + *floor * seed.scale : -infinity; position.y < ground) {
        position.y = ground;
        // A particle still rising from beneath the floor is held at its level but has not landed.
        if (velocity.y < 0) seed.landedAtAge = time;
    }
    // Immortal particles run through their colours and sizes once a second. For others the share
    // stays below 1, since Advance has already erased those whose life is over.
    const float share = IsImmortal() ? glm::fract(age) : age / seed.lifetime;
    return {.position = position,
            .velocity = age < seed.landedAtAge ? velocity : Vec3(0),
            .size = seed.size * seed.scale * Along(sizes, share, 1.f),
            .angle = seed.angle + seed.spin * time,
            .axis = seed.axis,
            .color = Along(colors, share, Color::white)};
}

}  // namespace Engine
