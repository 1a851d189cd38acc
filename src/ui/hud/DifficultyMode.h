#pragma once

#include <algorithm>
#include <span>

#include "engine/render/Sprite.h"
#include "level/Prelude.h"

namespace Garvek {

/// The picture that stands for one difficulty.
struct DifficultyMode {
    int mode = 0;
    Asset<Sprite> sprite;

    static void Describe(Fields<DifficultyMode>& fields) {
        fields.Add("mode", &DifficultyMode::mode).Add("sprite", &DifficultyMode::sprite);
    }

    /// Null when no entry is for that difficulty.
    static Asset<Sprite> SpriteFor(std::span<const DifficultyMode> entries, int difficulty) {
        const auto entry = std::ranges::find(entries, difficulty, &DifficultyMode::mode);
        return entry != entries.end() ? entry->sprite : nullptr;
    }
};

}  // namespace Garvek
