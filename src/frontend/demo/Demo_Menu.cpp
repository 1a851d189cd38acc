/*
 * Runs a menu in which a button's place in `buttonList` picks everything else: the description and
 * scene from `levelInfoList` and the picture from `previewImgList`. `OnStart` wires the buttons to
 * the three handlers and fills the level table. Hovering shows text and picture, leaving clears
 * them, and pressing loads the scene.
 */
#include "frontend/demo/Demo_Menu.h"

#include <functional>

#include "level/navigation/Menu.h"
#include "level/state/SavedKey.h"
#include "level/utilities/UI.h"

namespace Garvek {

void Demo_Menu::Describe(Fields<Demo_Menu>& fields) {
    fields.Add("buttonList", &Demo_Menu::buttonList)
        .Add("lbTooltip", &Demo_Menu::lbTooltip)
        .Required()
        .Add("imgPreview", &Demo_Menu::imgPreview)
        .Required()
        .Add("previewImgList", &Demo_Menu::previewImgList);
}

void Demo_Menu::OnStart() {
    // By reference, so that the stored buttons get the callbacks, not copies. The callbacks hold
    // `this`, so they must not be called once the component is gone.
    for (UIButton& button : buttonList) {
        button.Init();
        button.SetCallback(std::bind_front(&Demo_Menu::OnHoverButton, this),
                           std::bind_front(&Demo_Menu::OnExitButton, this), std::bind_front(&Demo_Menu::OnButton, this),
                           nullptr);
    }
    // The order has to follow `buttonList`: the third button opens the third entry. Reordering one
    // without the other mixes up the levels.
    levelInfoList = {
        {"Demo_Linear", "A simple level with 3 linear paths"},
        {"Demo_LinearLoop",
         "A level with single path traverse through a buildable grid, allow player to alter the creep route on the "
         "run"},
        {"Demo_BranchingPath",
         "A level with branching path, each travel through island(s) of buildable grid.\n"
         "The creep will choose the shortest route to their destination\n"
         "This level uses procedural generation for the incoming creep"},
        {"Demo_Platform",
         "A path on top of a single buildable grid of unconventional layout\n"
         "This level is set to endless mode and uses procedural generation for the incoming creep"},
    };
    // Begins with no text and no preview; the argument is not used.
    OnExitButton(object());
}

void Demo_Menu::OnHoverButton(SceneObject& butObj) {
    const int index = GetButtonIndex(butObj);
    if (index < std::ssize(levelInfoList)) lbTooltip->SetText(levelInfoList[index].lvlDesp);
    // The lists may differ in length, so each is checked by itself: a level without a picture
    // still shows its description.
    if (index >= std::ssize(previewImgList)) return;
    imgPreview->sprite = previewImgList[index];
    imgPreview->SetEnabled(true);
}

void Demo_Menu::OnExitButton(SceneObject&) {
    lbTooltip->SetText("");
    imgPreview->SetEnabled(false);
}

void Demo_Menu::OnButton(SceneObject& butObj, int) {
    const int index = GetButtonIndex(butObj);
    // A button beyond the table does nothing, and leaves the saved level name alone.
    if (index >= std::ssize(levelInfoList)) return;
    // Or the level's end would show the title of the campaign level that was played last.
    if (const Label* caption = butObj.GetComponentInChildren<Label>())
        Saved().SetString(SavedKey::textLevelName, caption->text());
    Menu::Load(levelInfoList[index].lvlName);
}

int Demo_Menu::GetButtonIndex(const SceneObject& butObj) const { return UI::GetItemIndex(&butObj, buttonList); }

}  // namespace Garvek
