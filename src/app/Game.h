#pragma once

#include <string>

namespace Garvek {

/// Makes the game's components and its levels known to the running application.
void RegisterGame();

/// Why the game cannot go on, or empty. A scene that is not opened leaves the one before it running, with its way back
/// to the main menu; without a main menu there is no way on, and the game must end rather than leave the player on a
/// screen whose every way leads nowhere, such as the intro's last picture.
std::string WhyTheGameCannotGoOn();

}  // namespace Garvek
