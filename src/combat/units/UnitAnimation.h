#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "level/Prelude.h"

namespace Garvek {

/// A unit's animation hooks. Each does nothing without an animator, or without its clip.
class UnitAnimation {
public:
    Ref<SceneObject> animatorT;
    Ref<Animator> animator;
    Asset<AnimationClip> clipIdle, clipHit, clipDestroyed, clipAttack;
    Asset<AnimationClip> clipMove, clipSpawn, clipDestination;
    Asset<AnimationClip> clipConstruct, clipDeconstruct;
    float animationAttackDelay = 0;  ///< seconds from the start of the attack clip to the first shot

    static void Describe(Fields<UnitAnimation>& fields);

    void AnimPlayMove(float speed) {
        if (animator) animator->SetFloat("Speed", speed);
    }
    void AnimPlayHit() { Trigger("Hit", clipHit); }
    void AnimPlaySpawn() { Trigger("Spawn", clipSpawn); }
    void AnimPlayConstruct() { Trigger("Construct", clipConstruct); }
    void AnimPlayDeconstruct() { Trigger("Deconstruct", clipDeconstruct); }
    void AnimReset();

    // These answer how many seconds to wait.
    float AnimPlayAttack();
    float AnimPlayDestroyed() { return Enter("Destroyed", clipDestroyed); }
    float AnimPlayDestination() { return Enter("Destination", clipDestination); }

protected:
    /// Puts the unit's clips in place of the placeholders of the animator's graph.
    void InitAnimation();

private:
    void Trigger(std::string_view parameter, const Asset<AnimationClip>& clip);
    float Enter(std::string_view parameter, const Asset<AnimationClip>& clip);
};

}  // namespace Garvek
