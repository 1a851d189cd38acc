#pragma once

namespace Garvek {

/// Lets content name the components of the menu scenes.
void RegisterFrontendComponents();

}  // namespace Garvek
