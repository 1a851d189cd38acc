#include "engine/widgets/Widgets.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"

namespace Engine {
namespace {

RunState<PointerRouter> router;

bool Covers(const Rect& rect, Vec2 point) {
    const Vec3 scale = rect.transform().world().scale;
    return scale.x != 0 && scale.y != 0 && rect.placedBox().Contains(rect.ToLocal(point));
}

SceneObject* TopmostAt(SceneObject& object, const Rect* rect, Vec2 point) {
    if (rect && rect->parts.group && !rect->parts.group->blocksPointer) return nullptr;
    if (rect && rect->clip && !Covers(*rect, point)) return nullptr;
    for (int i = object.childCount() - 1; i >= 0; --i) {
        SceneObject& child = *object.children()[i];
        if (!child.activeSelf()) continue;
        const Rect* childRect = Rect::Of(child);
        if (childRect && Canvas::Is(*childRect)) continue;
        if (SceneObject* hit = TopmostAt(child, childRect, point)) return hit;
    }
    const Graphic* graphic = rect ? rect->parts.graphic.get() : nullptr;
    return graphic && graphic->blocksPointer && graphic->enabled() && Covers(*rect, point) ? &object : nullptr;
}

}  // namespace

SceneObject* Widgets::HitTest(Vec2 point) {
    UpdateLayout();
    const auto canvases = Canvas::All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (SceneObject* hit = TopmostAt((*canvas)->object(), *canvas, point)) return hit;
    return nullptr;
}

bool Widgets::IsPointerOverWidget() { return router->IsOverWidget(); }

void Widgets::DispatchEvents() { router->Dispatch(); }

void Widgets::UpdateLayout() {
    Canvas::RefreshAll();
    LayoutGroup::NoticeChanges();
    Rect::PlaceInvalid();
}

void RegisterWidgetComponents() {
    RegisterComponent<Button>("Button");
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<CanvasGroup>("CanvasGroup");
    RegisterComponent<GridLayout>("GridLayout");
    RegisterComponent<HorizontalLayout>("HorizontalLayout");
    RegisterComponent<Image>("Image");
    RegisterComponent<Label>("Label");
    RegisterComponent<Rect>("Rect");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<TextInput>("TextInput");
    RegisterComponent<VerticalLayout>("VerticalLayout");
}

}  // namespace Engine
