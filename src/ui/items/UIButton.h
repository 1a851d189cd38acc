#pragma once

#include "engine/widgets/Button.h"
#include "ui/items/UIObject.h"

namespace Garvek {

/// An item that can be pressed, with the further parts that a button may have.
class UIButton : public UIObject {
public:
    Ref<Label> lbAlt, lbAlt2;                                  ///< of "TextAlt" and "TextAlt2"
    Ref<Image> imgAlt, imgHovered, imgDisabled, imgHighlight;  ///< of "ImageAlt", "Hovered", "Disabled" and "Highlight"
    Ref<Button> button;

    UIButton() = default;
    explicit UIButton(SceneObject* root);

    static UIButton Clone(SceneObject& srcObj, const std::string& name = "", Vec3 posOffset = origin);

    void Init() override;

    // A part whose child is missing is skipped.
    void SetHighlighted(bool highlighted);
    void ShowAltImage(bool shown);
    void SetInteractable(bool interactable);
    bool IsInteractable() const { return !button || button->interactable; }
};

}  // namespace Garvek

template <>
struct Engine::Codec<Garvek::UIButton> : Garvek::RootObjectCodec<Garvek::UIButton> {};
