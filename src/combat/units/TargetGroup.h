#pragma once

namespace Garvek {

/// Which creeps a tower may attack.
enum class _TargetGroup { All, Ground, Air };
constexpr auto EnumNames(_TargetGroup) { return "All Ground Air"; }

}  // namespace Garvek
