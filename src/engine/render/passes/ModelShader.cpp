/*
 * Lights models in a vertex shader and leaves the shadow lookup to the fragment shader. Each
 * vertex yields its colour in shadow and the extra that the sun adds, with glow, flash and fog
 * already worked in, so that a pixel only has to scale the extra by how much sun it gets.
 * `SetView` fills in the light and camera. It must run for each variant that is drawn, because
 * uniforms belong to a program, and the shadow map has to be bound to `shadowUnit`.
 */
#include "engine/render/passes/ModelShader.h"

#include <fmt/format.h>

#include "engine/render/frame/View.h"

namespace Engine {
namespace {

// Light adds up as the square of a colour, which is near enough to sRGB and needs no `pow`.
constexpr auto modelVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float glow;
layout(location = 4) in vec2 uv;
layout(location = 5) in mat3x4 placement;
layout(location = 8) in vec3 normalScale;
layout(location = 9) in vec4 tint;
layout(location = 10) in vec4 flash;
layout(location = 11) in vec4 tiling;
layout(location = 12) in vec2 finish;  // glow, cover

uniform mat4 viewProjection, sunProjection;
uniform vec3 eye, toSun, sunLight, skyLight, groundLight;
uniform vec4 fogColor;
uniform vec2 fogRamp;
uniform float shadowStrength, shadowLift;

out vec3 shaded, sunlit, shadowPlace;
#if BLENDED
out float cover;
#endif
#if TEXTURED
out vec3 veil;
out vec2 texturePlace;
#endif

void main() {
    vec3 world = vec4(position, 1) * placement;
    vec3 facing = normalize(vec4(normal * normalScale, 0) * placement);
    gl_Position = viewProjection * vec4(world, 1);
    shadowPlace = (sunProjection * vec4(world + facing * shadowLift, 1)).xyz * 0.5 + 0.5;

    float range = distance(eye, world);
    float slant = max(dot(facing, toSun), 0.0);
    vec3 ambient = mix(groundLight, skyLight, facing.y * 0.5 + 0.5);
    vec3 inShadow = sqrt(ambient + sunLight * slant * (1.0 - shadowStrength));
    vec3 inSun = sqrt(ambient + sunLight * slant);

    vec4 paint = color * tint;
    float alpha = BLENDED == 1 ? paint.a : 1.0;
    float glowing = max(glow, finish.x), lit = 1.0 - min(glowing, 1.0);
    float fog = clamp(range * fogRamp.x + fogRamp.y, 0.0, 1.0) * fogColor.a * (0.5 + 0.5 * lit);
    float clarity = (1.0 - flash.a) * (1.0 - fog) * alpha;
    vec3 overlay = mix(flash.rgb * flash.a, fogColor.rgb * finish.y, fog) * alpha;
    shaded = paint.rgb * (inShadow * lit + glowing) * clarity;
    sunlit = paint.rgb * (inSun - inShadow) * lit * clarity;
#if BLENDED
    cover = alpha * finish.y;
#endif
#if TEXTURED
    veil = overlay;
    texturePlace = (uv * tiling.xy + tiling.zw) * vec2(1, -1);
#else
    shaded += overlay;
#endif
}
)";

// Adds the sun's share to the shaded colour. The four soft looks are offset evenly around the
// centre, so the shadow does not shift; if two of them are lit, half of the sun arrives. The veil
// of flash and fog is added after the picture, and scaled by its alpha, so that the picture does
// not tint it but its holes stay clear.
constexpr auto modelFragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
uniform sampler2D picture;
uniform float shadowTexel;

in vec3 shaded, sunlit, shadowPlace;
#if BLENDED
in float cover;
#else
const float cover = 1.0;
#endif
#if TEXTURED
in vec3 veil;
in vec2 texturePlace;
#endif
out vec4 pixel;

float SunAt(float x, float y) { return texture(shadowMap, shadowPlace + vec3(x, y, 0) * shadowTexel); }

void main() {
#if SOFT_SHADOWS
    float sun = (SunAt(-0.9, -0.4) + SunAt(0.4, -0.9) + SunAt(0.9, 0.4) + SunAt(-0.4, 0.9)) / 4.0;
#else
    float sun = texture(shadowMap, shadowPlace);
#endif
    pixel = vec4(shaded + sunlit * sun, cover);
#if TEXTURED
    vec4 texel = texture(picture, texturePlace);
    pixel = pixel * texel + vec4(veil * texel.a, 0);
#endif
}
)";

Vec3 Energy(Color color) { return Vec3(color.r, color.g, color.b) * Vec3(color.r, color.g, color.b); }

}  // namespace

// Each switch is defined as 0 or 1 and not left out when off, since the shader also uses `BLENDED`
// inside an expression.
ModelShader::ModelShader(Variant variant)
    : program_(modelVertexShader, modelFragmentShader,
               fmt::format("#define TEXTURED {:d}\n#define BLENDED {:d}\n#define SOFT_SHADOWS {:d}", variant.textured,
                           variant.blended, variant.softShadows)) {}

void ModelShader::SetView(const View& view, int shadowMapSize) const {
    const Light& light = view.light;
    const float fogDepth = light.fogEnd - light.fogStart, texel = 1.f / static_cast<float>(shadowMapSize);
    // Uniforms are set on the program in use, so this comes first.
    program_.Use();
    program_.Set("viewProjection", view.viewProjection);
    program_.Set("eye", view.eye);
    program_.Set("toSun", view.toSun);
    program_.Set("sunLight", Energy(light.color) * light.intensity);
    program_.Set("skyLight", Energy(light.skyAmbient));
    program_.Set("groundLight", Energy(light.groundAmbient));
    program_.Set("fogColor", light.fogColor);
    // Packs (range - start) / depth into a factor and an offset. Fog from 10 to 50 gives 0.025 and
    // -0.25, which is 0.5 at a range of 30. An end that is not beyond the start gives zeros and so
    // no fog.
    program_.Set("fogRamp", fogDepth > 0 ? Vec2(1, -light.fogStart) / fogDepth : Vec2(0));
    program_.Set("sunProjection", view.sunProjection);
    // Above 1 the shader could take the root of a negative number.
    program_.Set("shadowStrength", Clamp01(light.shadowStrength));
    // Samplers start out at unit 0, and GL refuses to draw when a shadow sampler and a plain one
    // share a unit.
    program_.Set("shadowMap", shadowUnit);
    program_.Set("shadowTexel", texel);
    // Looking the shadow up a little off the surface keeps a surface from shading itself.
    program_.Set("shadowLift", 1.5f * light.shadowRadius * texel);
}

}  // namespace Engine
