#pragma once

#include <vector>

#include "level/Prelude.h"
#include "level/utilities/UI.h"

namespace Garvek {

/// The base of a manager of overlay items. The first item is the scene's template; the pool grows by single clones.
/// An item has `Init`, is free while its object is inactive, and names the `Part` that its root carries (or, with
/// `partBelow`, holds on or below it).
template <class Item>
class OverlayPool : public Component {
public:
    Ref<SceneObject> rootOverlayItem;
    std::vector<Ref<Item>> overlayItemList;

    static void Describe(Fields<OverlayPool>& fields) {
        fields.Add("rootOverlayItem", &OverlayPool::rootOverlayItem).Required();
        if constexpr (Item::partBelow)
            fields.template WithBelow<typename Item::Part>();
        else
            fields.template With<typename Item::Part>();
    }

protected:
    void Fill(int count) {
        while (std::ssize(overlayItemList) < count) Grow();
    }

    Item& TakeFree() {
        for (Item* item : overlayItemList)
            if (!item->object().activeSelf()) return *item;
        return Grow();
    }

private:
    Item& Grow() {
        SceneObject& root = overlayItemList.empty() ? *rootOverlayItem : *UI::Clone(rootOverlayItem);
        root.SetActive(false);
        Item& item = root.GetOrAddComponent<Item>();
        item.Init();
        overlayItemList.emplace_back(&item);
        return item;
    }
};

}  // namespace Garvek
