#include "app/Game.h"

#include "online/OnlineComponents.h"

namespace Garvek {

void RegisterGame() { RegisterOnlineComponents(); }

}  // namespace Garvek
