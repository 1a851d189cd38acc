#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// Overwrites the saved progress with a state for trying out the menus.
class TestSceneOnly : public Component {
public:
    static void Describe(Fields<TestSceneOnly>& fields) { fields.Action("ShowMainMenu", &TestSceneOnly::ShowMainMenu); }
    void OnStart() override;

    void ShowMainMenu();
};

}  // namespace Garvek
