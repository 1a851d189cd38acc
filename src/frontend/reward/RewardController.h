/*
 * Declares the daily chest, whose frame update depends on the parts and the date that OnCreate
 * fetches first.
 */
#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "engine/platform/Calendar.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "level/Prelude.h"

namespace Garvek {

/// The chest that pays one random reward each calendar day.
class RewardController : public Component {
public:
    Asset<Sprite> rewardDiamonds, rewardXP;

    static void Describe(Fields<RewardController>& fields);
    void OnCreate() override;
    void OnFrame() override;

    void OnChestButton();
    void OnRewardButton();

private:
    // Each name is also the stem of an animator flag, as "Diamond" is of "DiamondActive", and
    // OnChestButton compares against it; a new name that it does not test for pays a support item.
    static constexpr std::array rewards{"Diamond", "Experience", "Support"};

    void ReadLastRewardDate();
    void SaveLastRewardDate(DateTime moment);
    void Pay(const char* key, int amount, std::string_view label, const Asset<Sprite>& picture);
    void GiveSupportItem();
    void Display(std::string_view label, std::string text, const Asset<Sprite>& picture) const;

    Ref<Button> chestButton;
    Ref<Animator> chestAnimator, rewardContentAnimator;
    Ref<SceneObject> clockBox, rewardPopup;
    Ref<Label> clockBoxText;
    // The chest is open while this lies before the start of today.
    DateTime lastRewardDate;
};

}  // namespace Garvek
