#pragma once

namespace Garvek {

/// Lets content name the components of this folder.
void RegisterLevelComponents();

}  // namespace Garvek
