#pragma once

#include "engine/widgets/Label.h"
#include "level/Prelude.h"

namespace Garvek {

/// A label that follows the dragged tower and says when it cannot be dropped there.
class UIDnDStatusOverlay : public Component {
public:
    Ref<Label> dndLabel;

    static void Describe(Fields<UIDnDStatusOverlay>& fields) { fields.Add("dndLabel", &UIDnDStatusOverlay::dndLabel); }
    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace Garvek
