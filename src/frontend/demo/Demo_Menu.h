#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "level/Prelude.h"
#include "ui/items/UIButton.h"

namespace Garvek {

/// The menu of the demo levels, with a preview of the one under the pointer.
class Demo_Menu : public Component {
public:
    struct LvlInfo {
        std::string lvlName;
        std::string lvlDesp;
    };

    std::vector<UIButton> buttonList;
    Ref<Label> lbTooltip;
    Ref<Image> imgPreview;
    std::vector<Asset<Sprite>> previewImgList;
    std::vector<LvlInfo> levelInfoList;

    static void Describe(Fields<Demo_Menu>& fields);
    void OnStart() override;

    void OnHoverButton(SceneObject& butObj);
    void OnExitButton(SceneObject& butObj);
    void OnButton(SceneObject& butObj, int pointerID);
    /// 0 for an object that is not in the list.
    int GetButtonIndex(const SceneObject& butObj) const;
};

}  // namespace Garvek
