#include "app/Game.h"

namespace Garvek {

void RegisterGame() {}

}  // namespace Garvek
