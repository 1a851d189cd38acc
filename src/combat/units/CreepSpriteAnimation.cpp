/*
 * Shows a creep's walk as a looping sequence of sprites. Each frame turns the creep's move angle
 * into one of eight directions, and when the countdown runs out, the next sprite of that
 * direction's list goes to the renderer.
 */
#include "combat/units/CreepSpriteAnimation.h"

#include "combat/units/UnitCreep.h"

namespace Garvek {

void CreepSpriteAnimation::Describe(Fields<CreepSpriteAnimation>& fields) {
    fields.Add("use2DSprite", &CreepSpriteAnimation::use2DSprite)
        .Add("spriteList_E", &CreepSpriteAnimation::spriteList_E)
        .Add("spriteList_NE", &CreepSpriteAnimation::spriteList_NE)
        .Add("spriteList_N", &CreepSpriteAnimation::spriteList_N)
        .Add("spriteList_NW", &CreepSpriteAnimation::spriteList_NW)
        .Add("spriteList_W", &CreepSpriteAnimation::spriteList_W)
        .Add("spriteList_SW", &CreepSpriteAnimation::spriteList_SW)
        .Add("spriteList_S", &CreepSpriteAnimation::spriteList_S)
        .Add("spriteList_SE", &CreepSpriteAnimation::spriteList_SE)
        .Add("spriteRenderer", &CreepSpriteAnimation::spriteRenderer)
        .Add("spriteFrameRate", &CreepSpriteAnimation::spriteFrameRate);
}

void CreepSpriteAnimation::OnCreate() {
    unit = GetComponent<UnitCreep>();
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
}

void CreepSpriteAnimation::OnFrame() {
    if (!spriteRenderer || !unit) return;
    // A turn shows only with the next change of sprite. The index carries on into the new list,
    // and the modulo below keeps it within that list's length.
    spriteDir = DirectionOf(unit->GetMoveAngle());
    spriteCD -= Time::Delta();
    if (spriteCD > 0) return;

    const Sprites& sprites = CurrentList();
    // At 10 sprites a second this waits 0.1 seconds. A long frame still advances by one sprite.
    spriteCD = 1 / spriteFrameRate;
    spriteIdx = sprites.empty() ? 0 : (spriteIdx + 1) % static_cast<int>(sprites.size());
    spriteRenderer->sprite = sprites.empty() ? nullptr : sprites[spriteIdx];
}

// Takes degrees from 0 to 360, with north at 0 and east at 90. Each direction covers 45 degrees
// about its centre: 30 is above 22.5 but not 67.5, so it is NE. Angles above 337.5 fall through to
// N.
CreepSpriteAnimation::_2DDir CreepSpriteAnimation::DirectionOf(float yaw) {
    using enum _2DDir;
    float upTo = 22.5f;
    for (const _2DDir direction : {N, NE, E, SE, S, SW, W, NW}) {
        if (yaw <= upTo) return direction;
        upTo += 45;
    }
    return N;
}

const CreepSpriteAnimation::Sprites& CreepSpriteAnimation::CurrentList() const {
    // Must keep the order of _2DDir, whose value is the index.
    const Sprites* lists[] = {&spriteList_E, &spriteList_NE, &spriteList_N, &spriteList_NW,
                              &spriteList_W, &spriteList_SW, &spriteList_S, &spriteList_SE};
    return *lists[static_cast<int>(spriteDir)];
}

}  // namespace Garvek
