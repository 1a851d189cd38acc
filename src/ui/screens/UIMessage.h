#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Label.h"
#include "ui/screens/UIScreen.h"

namespace Garvek {

/// Shows the hub's popup messages as a stack of items that pop in, stay and fade out, all on the real clock.
class UIMessage : public UIScreen {
public:
    struct UIMsgItem {
        Ref<SceneObject> rootObj;
        Ref<CanvasGroup> canvasG;
        Ref<Label> label;

        void Init();
    };

    static inline Ref<UIMessage> instance;

    Vec3 scale{1};
    float scaleZoomed = 1.15f;
    Ref<SceneObject> messageObj;
    std::vector<UIMsgItem> msgList;

    static void Describe(Fields<UIMessage>& fields);
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void DisplayMessage(const std::string& msg);
    void DisplayMessageStack(const std::string& msg);

private:
    UIMsgItem& AddItem();
    Routine Display(UIMsgItem item);
};

}  // namespace Garvek
