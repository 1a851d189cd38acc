#pragma once

#include "level/Prelude.h"

namespace Engine {
class LineRenderer;
}

namespace Garvek {

class Path;

/// A scrolling line along the shortest route from one starting path, raised by its object's height.
class PathIndicator : public Component {
public:
    Ref<Path> path;
    Ref<LineRenderer> rend;  ///< the one on this object unless it is set
    float scrollSpeed = 0.5f;

    static void Describe(Fields<PathIndicator>& fields);
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    Routine Redraw();
};

}  // namespace Garvek
