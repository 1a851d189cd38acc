/*
 * Paints the sky with one triangle at the far plane. The vertex shader turns each corner into a
 * direction, and the fragment shader picks the gradient and the clouds by it, using a noise
 * texture made once at construction.
 */
#include "engine/render/passes/SkyPass.h"

#include <glm/gtc/noise.hpp>

#include "engine/render/Sky.h"
#include "engine/render/frame/View.h"

namespace Engine {
namespace {

// The direction is the difference between two points on the same line of sight, at different
// depths.
constexpr auto skyVertexShader = R"(
layout(location = 0) in vec2 corner;
uniform mat4 clipToSky;
out vec3 sight;
void main() {
    gl_Position = vec4(corner, 1, 1);
    vec4 near = clipToSky * vec4(corner, -1, 1), beyond = clipToSky * vec4(corner, 0.9, 1);
    sight = beyond.xyz / beyond.w - near.xyz / near.w;
}
)";

// The horizon colour fades with the fourth power of the height, and the ground takes over fully at
// -0.2. Dividing by the height spreads the clouds like a flat layer overhead; the 0.18 keeps that
// finite at the horizon, where they also fade out.
constexpr auto skyFragmentShader = R"(
uniform sampler2D noise;
uniform vec4 zenith, horizon, ground, cloudColor;
uniform float cloudEdge;
in vec3 sight;
out vec4 pixel;
void main() {
    vec3 way = normalize(sight);
    float height = max(way.y, 0.0), haze = (1.0 - height) * (1.0 - height);
    vec3 air = mix(mix(zenith.rgb, horizon.rgb, haze * haze), ground.rgb, clamp(-way.y * 5.0, 0.0, 1.0));
    float density = texture(noise, way.xz * 0.3 / (height + 0.18)).r - cloudEdge;
    float cloud = smoothstep(0.0, 0.16, density) * min(height * 7.0, 1.0) * cloudColor.a;
    // A thick cloud is darker underneath.
    pixel = vec4(mix(air, mix(cloudColor.rgb, air, clamp(density * 1.6 - 0.2, 0.0, 0.5)), cloud), 1);
}
)";

/// Grey fractal noise around one half that tiles.
Bitmap CloudNoise() {
    constexpr int side = 128;
    Bitmap noise{side, side};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            float value = 0.5f;
            // Each finer layer is half as strong, from 0.4 down to 0.05. Perlin noise repeats
            // after `cells`, which is just where the bitmap ends.
            for (const float cells : {4.f, 8.f, 16.f, 32.f})
                value += glm::perlin(Vec2(x, y) * (cells / side), Vec2(cells)) * 1.6f / cells;
            // Clamped first, because the sum can leave the range that a byte holds.
            const auto grey = static_cast<std::uint8_t>(Clamp01(value) * 255);
            noise.pixels.insert(noise.pixels.end(), {grey, grey, grey, 255});
        }
    return noise;
}

}  // namespace

// Cloud coordinates run beyond 0 to 1, so the texture has to repeat.
SkyPass::SkyPass() : program_(skyVertexShader, skyFragmentShader), noise_(CloudNoise(), {.repeat = true}) {}

void SkyPass::Draw(const Sky& sky, const View& view) const {
    program_.Use();
    // Placing the sky at the eye cancels the camera's position, so that moving does not shift the
    // sky; only turning does.
    program_.Set("clipToSky", glm::inverse(view.viewProjection * Pose{view.eye, Euler(0, sky.rotation, 0)}.ToMatrix()));
    program_.Set("zenith", sky.zenith);
    program_.Set("horizon", sky.horizon);
    program_.Set("ground", sky.ground);
    program_.Set("cloudColor", sky.cloudColor);
    // Cover of 0.5 puts the edge at 0.45. With no clouds it is 1, which the noise cannot exceed.
    program_.Set("cloudEdge", sky.clouds > 0 ? Lerp(0.75f, 0.15f, sky.clouds) : 1);
    noise_.Bind();
    screen_.Draw();
}

}  // namespace Engine
