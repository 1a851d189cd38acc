#include "engine/widgets/WidgetRenderer.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/Program.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/draw/Painter.h"

namespace Engine {
namespace {

constexpr auto vertexShader = R"(
layout(location = 0) in vec2 point;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 at;
flat out vec4 tint;
void main() {
    at = uv;
    tint = color;
    gl_Position = vec4(point / screen * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr auto fragmentShader = R"(
uniform sampler2D picture;
in vec2 at;
flat in vec4 tint;
out vec4 result;
void main() { result = texture(picture, at) * tint; })";

constexpr Color disabledTint{0.5f, 0.52f, 0.56f, 1};
/// How far text may stick out of its rectangle and still be drawn at the edge of a clip, in canvas units.
constexpr float overhang = 100;

/// What a widget takes over from its ancestors.
struct Inherited {
    Box clip;
    Color tint;
    const Button* button = nullptr;
};

Box ScreenBounds(const Rect& rect) {
    const Pose& pose = rect.transform().world();
    Box bounds{Vec2(infinity), Vec2(-infinity)};
    for (const Vec2 share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 corner = pose.TransformPoint({rect.placedBox().At(share), 0});
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
    return bounds;
}

void DrawGraphic(Painter& painter, const Rect& rect, const Inherited& inherited) {
    const Graphic* graphic = rect.parts.graphic;
    if (!graphic || !graphic->enabled() || graphic->color.a * graphic->fade() <= 0) return;
    if (ScreenBounds(rect).Inset(Vec4(-overhang * Canvas::ScaleFactor())).Intersect(inherited.clip).IsEmpty()) return;

    const float light = inherited.button && inherited.button->graphic == graphic ? inherited.button->Brightness() : 1;
    painter.Aim(rect.transform().world(), inherited.tint * Color{light, light, light, graphic->fade()}, inherited.clip);
    graphic->Draw(painter, rect.placedBox());
}

void Inherit(Inherited& inherited, const Rect& rect) {
    if (const CanvasGroup* group = rect.parts.group) inherited.tint.a *= Clamp01(group->alpha);
    if (const Button* button = rect.parts.button; button && button->enabled()) {
        inherited.button = button;
        if (!button->interactable) inherited.tint = inherited.tint * disabledTint;
    }
}

void DrawTree(Painter& painter, const SceneObject& object, const Rect* rect, Inherited inherited) {
    if (rect) {
        Inherit(inherited, *rect);
        if (inherited.tint.a <= 0) return;
        DrawGraphic(painter, *rect, inherited);
        if (rect->clip) inherited.clip = inherited.clip.Intersect(ScreenBounds(*rect));
    }
    for (const SceneObject* child : object.children()) {
        if (!child->activeSelf()) continue;
        const Rect* childRect = Rect::Of(*child);
        if (!childRect || !Canvas::Is(*childRect)) DrawTree(painter, *child, childRect, inherited);
    }
}

}  // namespace

struct WidgetRenderer::State {
    Gl::Program program{vertexShader, fragmentShader};
    Painter painter;
};

WidgetRenderer::WidgetRenderer() : state_(std::make_unique<State>()) {}
WidgetRenderer::~WidgetRenderer() = default;

void WidgetRenderer::Draw(int width, int height) {
    if (Canvas::All().empty()) return;
    const Vec2 screen(width, height);
    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    state_->program.Use();
    state_->program.Set("screen", screen);

    state_->painter.Begin(width);
    for (const Canvas* canvas : Canvas::All())
        DrawTree(state_->painter, canvas->object(), canvas, {{Vec2(0), screen}, Color::white});
    state_->painter.End();
    glDisable(GL_BLEND);
}

}  // namespace Engine
