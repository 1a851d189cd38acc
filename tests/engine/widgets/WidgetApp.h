#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/widgets/Rect.h"
#include "support/TestApp.h"

namespace Engine {

/// The harness with a scene of one canvas.
class WidgetApp : public TestApp {
public:
    /// `children` are object descriptions in flow style, separated by commas.
    explicit WidgetApp(const std::string& children) {
        OpenObjects("[{name: Canvas, Canvas: {}, children: [" + children + "]}]");
    }

    template <class T>
    T& Get(std::string_view path) {
        return *Find(path).GetComponent<T>();
    }

    /// Left, bottom, right and top in pixels.
    std::vector<float> Edges(std::string_view path) {
        const Vec3 low = Get<Rect>(path).WorldCorner(0), high = Get<Rect>(path).WorldCorner(2);
        return {low.x, low.y, high.x, high.y};
    }
};

inline auto AreAt(float left, float bottom, float right, float top) {
    return testing::Pointwise(testing::FloatNear(0.05f), std::vector{left, bottom, right, top});
}

}  // namespace Engine
