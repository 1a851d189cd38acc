/*
 * Ties the UI component classes to the names they are registered under. It creates no component
 * itself; it makes one registration call for each class, with the class as template argument and
 * its name as a string.
 */
#include "ui/UIComponents.h"

#include "ui/bars/UIAbilityButton.h"
#include "ui/bars/UIBuildButton.h"
#include "ui/cameras/CameraControl.h"
#include "ui/cameras/CameraController3D.h"
#include "ui/cameras/CameraController3DSlider.h"
#include "ui/cameras/CameraKnob.h"
#include "ui/cameras/CameraZoom.h"
#include "ui/help/CanvasTutorial.h"
#include "ui/help/ChangeText.h"
#include "ui/help/TypeWriterEffect.h"
#include "ui/hud/UIHUD.h"
#include "ui/hud/UIHUDButton.h"
#include "ui/input/UIControl.h"
#include "ui/input/UIDnDStatusOverlay.h"
#include "ui/items/UIItemCallback.h"
#include "ui/overlays/UIOverlayConstruct.h"
#include "ui/overlays/UIOverlayHP.h"
#include "ui/overlays/UIOverlayText.h"
#include "ui/overlays/UI_AnimateScale.h"
#include "ui/overlays/UI_Flashing.h"
#include "ui/screens/UIGameOverScreen.h"
#include "ui/screens/UIMessage.h"
#include "ui/screens/UIPauseScreen.h"
#include "ui/screens/UIPerkScreen.h"
#include "ui/towers/UITooltip.h"
#include "ui/towers/UITowerSelect.h"
#include "ui/towers/UIUpgradeButtonObserver.h"
#include "ui/tutorial/TutorialController.h"

namespace Garvek {

// Each string repeats its class name exactly, but the compiler does not compare the two, so a
// renamed class needs its string looked at by hand. A new component needs its header included
// above and one line here.
void RegisterUIComponents() {
    RegisterComponent<CameraControl>("CameraControl");
    RegisterComponent<CameraController3D>("CameraController3D");
    RegisterComponent<CameraController3DSlider>("CameraController3DSlider");
    // The horizontal and vertical controllers are registered as types of their own, beside
    // `CameraController3D`.
    RegisterComponent<CameraControllerHorizontal3D>("CameraControllerHorizontal3D");
    RegisterComponent<CameraControllerVertical3D>("CameraControllerVertical3D");
    RegisterComponent<CameraZoom>("CameraZoom");
    RegisterComponent<CanvasTutorial>("CanvasTutorial");
    RegisterComponent<ChangeText>("ChangeText");
    RegisterComponent<TutorialController>("TutorialController");
    RegisterComponent<TypeWriterEffect>("TypeWriterEffect");
    RegisterComponent<UIAbilityButton>("UIAbilityButton");
    RegisterComponent<UIBuildButton>("UIBuildButton");
    RegisterComponent<UIControl>("UIControl");
    RegisterComponent<UIDnDStatusOverlay>("UIDnDStatusOverlay");
    RegisterComponent<UIGameOverScreen>("UIGameOverScreen");
    RegisterComponent<UIHUD>("UIHUD");
    RegisterComponent<UIHUDButton>("UIHUDButton");
    RegisterComponent<UIItemCallback>("UIItemCallback");
    RegisterComponent<UIMessage>("UIMessage");
    RegisterComponent<UIOverlayConstruct>("UIOverlayConstruct");
    RegisterComponent<UIOverlayHP>("UIOverlayHP");
    RegisterComponent<UIOverlayText>("UIOverlayText");
    RegisterComponent<UIPauseScreen>("UIPauseScreen");
    RegisterComponent<UIPerkScreen>("UIPerkScreen");
    RegisterComponent<UITooltip>("UITooltip");
    RegisterComponent<UITowerSelect>("UITowerSelect");
    RegisterComponent<UIUpgradeButtonObserver>("UIUpgradeButtonObserver");
    // The list is in plain character order, where the underscore sorts after the capital letters.
    // That puts the `UI_` names behind `UIUpgradeButtonObserver`.
    RegisterComponent<UI_AnimateScale>("UI_AnimateScale");
    RegisterComponent<UI_Flashing>("UI_Flashing");
}

}  // namespace Garvek
