#pragma once

#include <string>

#include "level/Prelude.h"
#include "level/navigation/Menu.h"

namespace Garvek {

/// Lets a control load a scene by name.
class Load_TestScene : public Component {
public:
    static void Describe(Fields<Load_TestScene>& fields) {
        fields.Action("btn_change_scene", &Load_TestScene::btn_change_scene, Scene::RequireName)
            .NeedsThat("a Button on its object whose action opens the scene", &IsPressedToOpen);
    }
    /// Nothing else calls it: without such a button it leads nowhere, as a page's way back would.
    static bool IsPressedToOpen(const Load_TestScene& link);

    void btn_change_scene(const std::string& scene_name) { Menu::Load(scene_name); }
};

}  // namespace Garvek
