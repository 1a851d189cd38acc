/*
 * Fills in the saved diamond count once, when the screen is created, and ties the close button to
 * the menu's way back.
 */
#include "frontend/shop/DiamondStoreController.h"

#include "level/navigation/Menu.h"
#include "level/state/SavedKey.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {

using namespace ScreenParts;

void DiamondStoreController::Describe(Fields<DiamondStoreController>& fields) {
    // The close button is the one exit that OnCreate wires up, hence the demand that it can be
    // pressed.
    fields
        .NeedsThat("CloseButton, a control in reach that leads back",
                   [](const DiamondStoreController& screen) { return CanBePressed(screen, "CloseButton"); })
        .Vital();
}

void DiamondStoreController::OnCreate() {
    SetNumber(Part("TopDiamondBox"), Saved().GetInt(SavedKey::diamond));
    SetClick(Part("CloseButton"), *this, Menu::CloseDiamondStore);
}

}  // namespace Garvek
