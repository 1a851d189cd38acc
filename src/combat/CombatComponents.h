#pragma once

namespace Garvek {

void RegisterCombatComponents();

}  // namespace Garvek
