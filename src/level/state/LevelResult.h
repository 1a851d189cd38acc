#pragma once

namespace Garvek {

/// Saves the best ratio, the stars with their first-time diamonds and the highest level for a level that has ended
/// with `ratio` of its life. A scene outside the catalogue earns none of them.
void SaveLevelResult(bool won, float ratio);

}  // namespace Garvek
