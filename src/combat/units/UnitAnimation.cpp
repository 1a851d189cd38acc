/*
 * Drives a unit's animator through named parameters, with the unit's own clips laid over the
 * placeholders of a shared graph. InitAnimation has to find the animator first, since the other
 * methods do nothing without one. One-off actions go through Trigger, while the two endings go
 * through Enter, whose flags hold until AnimReset.
 */
#include "combat/units/UnitAnimation.h"

namespace Garvek {

// The animator itself is not among the fields, because InitAnimation looks it up from animatorT.
void UnitAnimation::Describe(Fields<UnitAnimation>& fields) {
    fields.Add("animatorT", &UnitAnimation::animatorT)
        .Add("clipIdle", &UnitAnimation::clipIdle)
        .Add("clipHit", &UnitAnimation::clipHit)
        .Add("clipDestroyed", &UnitAnimation::clipDestroyed)
        .Add("clipAttack", &UnitAnimation::clipAttack)
        .Add("animationAttackDelay", &UnitAnimation::animationAttackDelay)
        .Add("clipMove", &UnitAnimation::clipMove)
        .Add("clipSpawn", &UnitAnimation::clipSpawn)
        .Add("clipDestination", &UnitAnimation::clipDestination)
        .Add("clipConstruct", &UnitAnimation::clipConstruct)
        .Add("clipDeconstruct", &UnitAnimation::clipDeconstruct);
}

void UnitAnimation::InitAnimation() {
    if (animatorT) animator = animatorT->GetComponent<Animator>();
    if (!animator) return;
    const std::pair<std::string_view, const Asset<AnimationClip>&> clips[] = {{"DummyIdle", clipIdle},
                                                                              {"DummyHit", clipHit},
                                                                              {"DummyAttack", clipAttack},
                                                                              {"DummyDestroyed", clipDestroyed},
                                                                              {"DummyMove", clipMove},
                                                                              {"DummySpawn", clipSpawn},
                                                                              {"DummyDestination", clipDestination},
                                                                              {"DummyConstruct", clipConstruct},
                                                                              {"DummyDeconstruct", clipDeconstruct}};
    // A clip that is not set leaves its placeholder in the graph. The names must match those of
    // the graph's clips exactly.
    for (const auto& [placeholder, clip] : clips)
        if (clip) animator->OverrideClip(placeholder, clip);
}

// A pooled creep calls this from Init, before its spawn animation; otherwise the flag from its
// last ending would still be set.
void UnitAnimation::AnimReset() {
    if (!animator) return;
    animator->SetBool("Destroyed", false);
    animator->SetBool("Destination", false);
}

// The delay depends on the animator alone, not on the clip. Shoot waits this long before its first
// shot.
float UnitAnimation::AnimPlayAttack() {
    Trigger("Attack", clipAttack);
    return animator ? animationAttackDelay : 0;
}

void UnitAnimation::Trigger(std::string_view parameter, const Asset<AnimationClip>& clip) {
    if (animator && clip) animator->SetTrigger(parameter);
}

// The clip's length is what a retiring creep hands to Unspawn as its delay, so that the ending can
// play out; 0 means there is nothing to wait for.
float UnitAnimation::Enter(std::string_view parameter, const Asset<AnimationClip>& clip) {
    if (!animator || !clip) return 0;
    animator->SetBool(parameter, true);
    return clip->length;
}

}  // namespace Garvek
