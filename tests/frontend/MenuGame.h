#pragma once

#include "engine/platform/HttpRequest.h"
#include "engine/widgets/Image.h"
#include "online/OnlineGame.h"

namespace Garvek {

/// The player of `OnlineGame`, in the menus.
class MenuGame : public OnlineGame {
protected:
    /// The name of the sprite that the widget shows.
    static std::string SpriteOf(const SceneObject& widget) { return widget.GetComponent<Image>()->sprite->name; }

    /// The scene that a click on that widget of `scene` leads to.
    std::string Follow(std::string_view scene, std::string_view path) {
        Open(scene);
        Tap(path);
        return Scene::Name();
    }

    void AwaitQuiet() {
        Await("the last reply", [] { return HttpRequest::CountUnderWay() == 0; });
        RunFrames(2);
    }

    int TimesHeard(std::string_view sound) const { return static_cast<int>(std::ranges::count(sounds(), sound)); }
};

}  // namespace Garvek
