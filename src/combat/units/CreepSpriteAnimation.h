/*
 * Holds the eight sprite lists and the playback state that turns a creep's direction into the
 * sprite on show.
 */
#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "level/Prelude.h"

namespace Garvek {

class UnitCreep;

/// Plays one of eight sprite sequences, by the direction in which its creep travels.
class CreepSpriteAnimation : public Component {
public:
    // The values index the array in CurrentList, so a change of order here needs the same change
    // there.
    enum class _2DDir { E, NE, N, NW, W, SW, S, SE };
    using Sprites = std::vector<Asset<Sprite>>;

    Ref<UnitCreep> unit;
    bool use2DSprite = false;
    Sprites spriteList_E, spriteList_NE, spriteList_N, spriteList_NW;
    Sprites spriteList_W, spriteList_SW, spriteList_S, spriteList_SE;
    Ref<SpriteRenderer> spriteRenderer;
    float spriteFrameRate = 10;
    // Seconds until the next sprite; starting at 0 makes the first frame show one.
    float spriteCD = 0;
    int spriteIdx = 0;
    _2DDir spriteDir = _2DDir::E;

    static void Describe(Fields<CreepSpriteAnimation>& fields);
    void OnCreate() override;
    void OnFrame() override;

    static _2DDir DirectionOf(float yaw);

private:
    const Sprites& CurrentList() const;
};

}  // namespace Garvek
