#pragma once

#include <algorithm>

#include "engine/core/Text.h"
#include "level/Prelude.h"

/// A row of slots on a selection screen. Each child of the row is a slot, and its name tells what it holds.
namespace Garvek::Slots {

inline bool IsEmpty(const SceneObject* slot) { return Contains(slot->name, "Empty"); }
inline bool IsLocked(const SceneObject* slot) { return Contains(slot->name, "Unlock"); }

/// The first slot that matches, or null.
template <class Predicate>
SceneObject* Find(const SceneObject& row, Predicate matches) {
    const auto found = std::ranges::find_if(row.children(), matches);
    return found == row.children().end() ? nullptr : *found;
}

/// Puts a copy of `original` in the slot's place.
SceneObject& Replace(SceneObject& slot, const SceneObject& original);

}  // namespace Garvek::Slots
