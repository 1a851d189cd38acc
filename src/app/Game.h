#pragma once

namespace Garvek {

/// Makes the game's components and its levels known to the running application.
void RegisterGame();

}  // namespace Garvek
