#pragma once

#include "ui/towers/UITowerSelect.h"

namespace Garvek {

/// Keeps the tower panel on its object in step with coins, perks and the tower's level.
class UIUpgradeButtonObserver : public Component {
public:
    Ref<UITowerSelect> uiTowerSelect;

    void OnFrame() override {
        if (!uiTowerSelect) uiTowerSelect = GetComponent<UITowerSelect>();
        if (uiTowerSelect) uiTowerSelect->UpdateDisplay();
    }
};

}  // namespace Garvek
