/*
 * Extends UIObject with the button's own parts, which Init looks up once by child name; the
 * setters then work on those references and skip a null one.
 */
#include "ui/items/UIButton.h"

#include "level/utilities/UI.h"

namespace Garvek {

UIButton::UIButton(SceneObject* root) {
    rootObj = root;
    // The base's default constructor looks nothing up, so this call finds all the parts, the
    // base's included.
    UIButton::Init();
}

UIButton UIButton::Clone(SceneObject& srcObj, const std::string& name, Vec3 posOffset) {
    return UIButton(UI::Clone(&srcObj, name, posOffset));
}

void UIButton::Init() {
    UIObject::Init();
    // The base Init has already warned of a null root, which FindPart would dereference.
    if (!rootObj) return;
    button = rootObj->GetComponent<Button>();
    canvasG = rootObj->GetComponent<CanvasGroup>();
    lbAlt = FindPart<Label>("TextAlt");
    lbAlt2 = FindPart<Label>("TextAlt2");
    imgAlt = FindPart<Image>("ImageAlt");
    imgHovered = FindPart<Image>("Hovered");
    imgDisabled = FindPart<Image>("Disabled");
    imgHighlight = FindPart<Image>("Highlight");
}

void UIButton::SetHighlighted(bool highlighted) {
    if (imgHighlight) imgHighlight->SetEnabled(highlighted);
}

void UIButton::ShowAltImage(bool shown) {
    if (imgAlt) imgAlt->SetEnabled(shown);
}

void UIButton::SetInteractable(bool interactable) {
    if (button) button->interactable = interactable;
}

}  // namespace Garvek
