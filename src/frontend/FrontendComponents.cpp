#include "frontend/FrontendComponents.h"

#include "frontend/behaviours/ButtonClick.h"
#include "frontend/behaviours/btnFX.h"
#include "frontend/music/MenuMusic.h"

namespace Garvek {

void RegisterFrontendComponents() {
    RegisterComponent<btnFX>("btnFX");
    RegisterComponent<ButtonClick>("ButtonClick");
    RegisterComponent<MenuMusic_DoNoDestroy>("MenuMusic_DoNoDestroy");
    RegisterComponent<MenuMusic_Stop>("MenuMusic_Stop");
}

}  // namespace Garvek
