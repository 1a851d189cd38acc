/*
 * Tells whether a link can be used: its own object needs a button, not withheld, with an action
 * aimed at this very link.
 */
#include "frontend/behaviours/Load_TestScene.h"

#include <algorithm>

#include "engine/widgets/Button.h"

namespace Garvek {

bool Load_TestScene::IsPressedToOpen(const Load_TestScene& link) {
    const Button* button = link.object().GetComponent<Button>();
    return button && !button->withheld() &&
           std::ranges::any_of(button->actions, [&](const Action& action) { return action.target.get() == &link; });
}

}  // namespace Garvek
