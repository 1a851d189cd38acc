/*
 * Wraps a scene object as an interface item: Init looks up its parts from rootObj, the setters
 * change them, and SetCallback routes pointer events through a UIItemCallback on the root. The
 * constructor runs Init itself, while a default-constructed item needs rootObj set and Init called
 * first.
 */
#include "ui/items/UIObject.h"

#include "level/utilities/UI.h"

namespace Garvek {

UIObject::UIObject(SceneObject* root) : rootObj(root) { UIObject::Init(); }

UIObject UIObject::Clone(SceneObject& srcObj, const std::string& name, Vec3 posOffset) {
    return UIObject(UI::Clone(&srcObj, name, posOffset));
}

void UIObject::Init() {
    if (!rootObj) return Log::Warning(unassigned.empty() ? "Unassgined rootObj" : "Unassgined rootObj: " + unassigned);
    rectT = rootObj->GetComponent<Rect>();
    imgMain = FindPart<Image>("Image");
    lbMain = FindPart<Label>("Text");
}

void UIObject::SetCallback(Callback enter, Callback exit, CallbackInputDependent down, CallbackInputDependent up) {
    if (!rootObj) return;
    // Reuses the component of an earlier call, so all four callbacks are replaced, and an empty
    // argument clears the one before.
    itemCallback = &rootObj->GetOrAddComponent<UIItemCallback>();
    itemCallback->enterCB = std::move(enter);
    itemCallback->exitCB = std::move(exit);
    itemCallback->downCB = std::move(down);
    itemCallback->upCB = std::move(up);
}

void UIObject::InitOnPress(std::function<void()> action) {
    Init();
    SetCallback({}, {}, [action = std::move(action)](SceneObject&, int) { action(); }, {});
}

void UIObject::InitOnRelease(std::function<void()> action) {
    Init();
    SetCallback({}, {}, {}, [action = std::move(action)](SceneObject&, int) { action(); });
}

void UIObject::SetActive(bool active) {
    if (rootObj) rootObj->SetActive(active);
}

void UIObject::SetText(std::string text) {
    if (lbMain) lbMain->SetText(std::move(text));
}

void UIObject::SetIcon(Asset<Sprite> icon) {
    if (!imgMain) return;
    // The icon is tested before the move below, after which its value can't be relied on.
    imgMain->SetEnabled(icon != nullptr);
    imgMain->sprite = std::move(icon);
}

}  // namespace Garvek
