#include "frontend/FrontendComponents.h"

#include "frontend/behaviours/ButtonClick.h"
#include "frontend/behaviours/btnFX.h"

namespace Garvek {

void RegisterFrontendComponents() {
    RegisterComponent<btnFX>("btnFX");
    RegisterComponent<ButtonClick>("ButtonClick");
}

}  // namespace Garvek
