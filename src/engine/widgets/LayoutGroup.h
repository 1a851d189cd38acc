#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Places its object's active children while it is enabled.
class LayoutGroup : public Component {
public:
    Vec4 padding{0};  ///< left, bottom, right, top
    float spacing = 0;

    static void Describe(Fields<LayoutGroup>& fields);
};

class HorizontalLayout : public LayoutGroup {};
class VerticalLayout : public LayoutGroup {};
class GridLayout : public LayoutGroup {};

}  // namespace Engine
