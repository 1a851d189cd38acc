/*
 * Draws a frame in a fixed order: gather the DrawList, draw shadows, then opaque surfaces, sky and
 * blended ones into one target. In fine quality that target is multisampled, and is resolved and
 * copied at the end; otherwise it is the default framebuffer. A camera with a near-plane picture
 * shows that alone, and no camera leaves black. The steps share GL's global state, so ResetState
 * runs before and after the world is drawn.
 */
#include "engine/render/WorldRenderer.h"

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sky.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gl/Driver.h"
#include "engine/render/passes/MultisampleTarget.h"
#include "engine/render/passes/PicturePass.h"
#include "engine/render/passes/ShadowMap.h"
#include "engine/render/passes/SkyPass.h"
#include "engine/render/passes/SurfacePass.h"

namespace Engine {
namespace {

std::optional<WorldRenderer::Quality> forcedQuality;

bool WantsFineQuality() {
    return forcedQuality ? forcedQuality == WorldRenderer::Quality::Fine : !Gl::DrawsInSoftware();
}

void Clear(Color color, int width, int height) {
    glViewport(0, 0, width, height);
    // Premultiplied, to match the blending in DrawSurfaces. The clear obeys the depth mask and
    // scissor, so both must be as ResetState leaves them.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// The state that every step starts from, and in which the widgets find GL.
void ResetState() {
    for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST}) glDisable(feature);
    glDepthMask(GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
}

void FlipRows(Bitmap& bitmap) {
    const auto row = [&](int index) { return bitmap.pixels.begin() + std::ptrdiff_t{4} * bitmap.width * index; };
    std::vector<std::uint8_t> spare;
    for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
        spare.assign(row(top), row(top + 1));
        std::copy(row(bottom), row(bottom + 1), row(top));
        std::ranges::copy(spare, row(bottom));
    }
}

// Light that was added to a clear background has colour but no alpha, and is given what it needs to show.
void StraightenAlpha(std::span<std::uint8_t, 4> pixel) {
    // The largest channel becomes alpha, so no quotient exceeds 255: (64, 32, 0, 0) becomes (255,
    // 127, 0, 64). An alpha of 0 would divide by zero.
    const int alpha = pixel[3] = std::ranges::max(pixel);
    if (alpha == 0 || alpha == 255) return;
    for (std::uint8_t& channel : pixel.first<3>()) channel = static_cast<std::uint8_t>(channel * 255 / alpha);
}

}  // namespace

struct WorldRenderer::Passes {
    void DrawWorld(const Camera& camera, int width, int height);
    void BindColorTarget(int width, int height);
    void DrawSurfaces();

    // Stays first: members are initialised in order of declaration, and the shadow map and surface
    // passes below read it.
    bool fine = WantsFineQuality();
    DrawList list;
    ShadowMap shadows{fine ? 2048 : 1536};
    SurfacePass opaque{false, fine}, blended{true, fine};
    SkyPass sky;
    PicturePass picture;
    std::optional<MultisampleTarget> samples;
};

void WorldRenderer::Passes::DrawWorld(const Camera& camera, int width, int height) {
    list.Gather(camera, static_cast<float>(width) / static_cast<float>(height));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // Shadows come before the colour target, which is bound afresh afterwards, with the viewport
    // set by Clear.
    if (list.view.light.shadowStrength > 0) shadows.Draw(list);
    BindColorTarget(width, height);
    Clear(camera.background, width, height);
    DrawSurfaces();
    ResetState();
    if (samples) picture.Copy(samples->Resolve());
}

void WorldRenderer::Passes::BindColorTarget(int width, int height) {
    if (!fine) return glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The target is kept between frames and rebuilt only when the size changes.
    if (!samples || !samples->HasSize(width, height)) samples.emplace(width, height);
    samples->Bind();
}

void WorldRenderer::Passes::DrawSurfaces() {
    shadows.Bind(ModelShader::shadowUnit);
    opaque.Draw(list.opaque, list.view, shadows.size());
    // The sky and blended things are still tested against the depth of opaque ones but write none,
    // so they do not cut each other off.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    if (const Sky* current = Sky::Current()) sky.Draw(*current, list.view);
    glEnable(GL_BLEND);
    // Colours are premultiplied: alpha 1 replaces what is behind, alpha 0 only adds to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    blended.Draw(list.blended, list.view, shadows.size());
}

void WorldRenderer::ForceQuality(std::optional<Quality> quality) { forcedQuality = quality; }

WorldRenderer::WorldRenderer() : passes_(std::make_unique<Passes>()) {}
// Defined here because unique_ptr needs the complete Passes to delete it.
WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::Draw(int width, int height) {
    ResetState();
    const Camera* camera = Camera::Main();
    if (camera && !camera->nearPlanePicture) return passes_->DrawWorld(*camera, width, height);
    // A near-plane picture skips Gather, so trails and particles are not advanced by it in such a
    // frame.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear(Color::black, width, height);
    if (camera)
        passes_->picture.Cover(camera->nearPlanePicture, static_cast<float>(width) / static_cast<float>(height));
}

Bitmap WorldRenderer::ReadPixels(int width, int height) {
    Bitmap shot{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    // Reads the framebuffer bound now, bottom row first, hence the flip. Four bytes a pixel suit
    // GL's default row alignment of 4 at any width.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    FlipRows(shot);
    for (std::size_t at = 0; at < shot.pixels.size(); at += 4)
        if (shot.pixels[at + 3] != 255) StraightenAlpha(std::span(shot.pixels).subspan(at).first<4>());
    return shot;
}

// Content refers to these strings, so renaming one breaks content that uses it.
void RegisterRenderComponents() {
    RegisterComponent<Camera>("Camera");
    RegisterComponent<Lighting>("Lighting");
    RegisterComponent<LineRenderer>("LineRenderer");
    RegisterComponent<ModelRenderer>("ModelRenderer");
    RegisterComponent<ParticleSystem>("ParticleSystem");
    RegisterComponent<Sky>("Sky");
    RegisterComponent<SpriteRenderer>("SpriteRenderer");
    RegisterComponent<TrailRenderer>("TrailRenderer");
}

}  // namespace Engine
