#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// Shows a hidden panel, and hides a shown one.
class PanelScript : public Component {
public:
    Ref<SceneObject> Panel;

    static void Describe(Fields<PanelScript>& fields) {
        fields.Add("Panel", &PanelScript::Panel).Action("OpenPanel", &PanelScript::OpenPanel);
    }

    void OpenPanel() {
        if (Panel) Panel->SetActive(!Panel->activeSelf());
    }
};

}  // namespace Garvek
