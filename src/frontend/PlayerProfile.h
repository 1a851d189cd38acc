#pragma once

#include <string_view>

#include "engine/widgets/TextInput.h"
#include "level/Prelude.h"

/// The player's saved identity and preferences, as the menus treat them.
namespace Garvek::PlayerProfile {

/// Makes up a public id and a display name where none is saved.
void EnsureIdentity();
/// The scene's field for typing a new name.
TextInput& NameInput();
/// Saves as many whole characters as fit 25 UTF-16 units, the limit of the name field too.
void SaveName(std::string_view name);
/// Sends the player record through the scene's backend client; `host` gets one when there is none.
void Upload(SceneObject& host);

float Volume();
bool IsMusicOn();

}  // namespace Garvek::PlayerProfile
