#pragma once

#include <vector>

#include "ui/items/UIButton.h"
#include "ui/screens/ClockStoppingScreen.h"

namespace Garvek {

/// The level's perks as a list or a tree, with the details and the purchase of the selected one.
class UIPerkScreen : public ClockStoppingScreen {
public:
    class UIPerkItem : public UIButton {
    public:
        int linkedPerkIdx = -1;  ///< in the perk manager's list
        int linkedPerkPID = -1;  ///< the database id, which content gives in the tree layout
        Ref<SceneObject> connector, connectorB;

        static void Describe(Fields<UIPerkItem>& fields);
        static UIPerkItem Clone(SceneObject& srcObj, const std::string& name = "", Vec3 posOffset = origin);
        void Init() override;
    };

    static inline Ref<UIPerkScreen> instance;

    bool customLayout = false;  ///< the scene places the items as a tree
    std::vector<UIPerkItem> itemList;
    Ref<Rect> selectHighlightT;
    Ref<Label> lbPerkCount, lbPerkName, lbPerkDesp, lbPerkUnavailable;
    std::vector<UIObject> costItemList;
    UIButton buttonPurchase, buttonClose;
    Ref<SceneObject> perkListParent;  ///< content may set it, but nothing reads it
    Ref<SceneObject> perkItemTemplate;
    int selectedIdx = -1;

    static void Describe(Fields<UIPerkScreen>& fields);
    void OnCreate() override;
    void OnStart() override;

    static void Show();
    static void Hide();
    static bool UseCustomLayout() { return instance && instance->customLayout; }
    void SetInstance() { instance = this; }

    void _Show(float duration = fadeSeconds) override;
    void OnItem(SceneObject& itemObj);
    void UpdateList();

private:
    void SetUpTree();
    void SetUpList();
    void Link(UIPerkItem& item, int perkIdx);
    void UpdateDetails();
    void OnPurchaseButton();
};

}  // namespace Garvek
