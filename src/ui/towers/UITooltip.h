#pragma once

#include <string>
#include <vector>

#include "ui/items/UIObject.h"
#include "ui/screens/UIScreen.h"

namespace Garvek {

class Ability;
class UnitTower;

/// The one floating panel that explains a button of the bars or of the tower panel. It never takes a press.
class UITooltip : public UIScreen {
public:
    /// The tooltip's corner `pivotCorner` (0 bottom left, then clockwise) goes to `pos` + `offset`, in screen pixels.
    struct Place {
        Vec3 pos{0};
        int pivotCorner = 0;
        Vec3 offset{0};

        static Place AtCorner(const UIObject& item, int itemCorner, int pivotCorner);
    };

    static inline Ref<UITooltip> instance;

    Ref<Label> labelName, labelDesp;
    Ref<Rect> rectName, rectDesp;
    float minHeight = 120;
    std::vector<UIObject> rscItemList;

    static void Describe(Fields<UITooltip>& fields);
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    /// At the bottom left of the screen.
    static void Show(const UnitTower& tower);
    static void Show(const UnitTower& tower, const Place& place);
    static void Show(const Ability& ability, const Place& place);
    static void ShowSell(const UnitTower& tower, const Place& place);
    static void ShowUpgrade(const UnitTower& tower, int uIdx, const Place& place);
    static void Hide();

private:
    void Open(const Place& place, std::string title, const std::string* description);
};

}  // namespace Garvek
