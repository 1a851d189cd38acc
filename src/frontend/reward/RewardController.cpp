/*
 * Compares the date of the last reward with the start of today on each frame, and shows either an
 * open chest or a clock that counts down to midnight. A press on the chest draws a kind of reward,
 * books it, saves the date and opens the popup; a press on the popup resets its animation and
 * closes it. The date is held in a member and in the saved data, and SaveLastRewardDate keeps the
 * two equal.
 */
#include "frontend/reward/RewardController.h"

#include "combat/abilities/Ability.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/platform/Store.h"
#include "frontend/PlayerProfile.h"
#include "frontend/SupportItems.h"
#include "level/state/SavedKey.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {
namespace {

using namespace ScreenParts;
using namespace std::chrono_literals;

constexpr auto lastRewardKey = "lastRewardDate";
constexpr int fewestDiamonds = 5, mostDiamonds = 25, experience = 1000;
constexpr std::array supportItems{"Nuke", "Fireball", "Thunder"};

template <class List>
std::string_view DrawFrom(const List& list) {
    // The upper bound is exclusive: a list of three draws an index from 0 to 2.
    return list[Random::Game().Range(0, static_cast<int>(list.size()))];
}

std::string FlagOf(std::string_view kind) { return std::string(kind) + "Active"; }

}  // namespace

void RewardController::Describe(Fields<RewardController>& fields) {
    fields.Add("rewardDiamonds", &RewardController::rewardDiamonds).Add("rewardXP", &RewardController::rewardXP);
}

void RewardController::OnCreate() {
    SceneObject& chest = Part("Chest");
    chestButton = &ComponentOf<Button>(chest);
    chestButton->interactable = false;
    SetClick(chest, *this, [this] { OnChestButton(); });
    chestAnimator = &ComponentOf<Animator>(chest);

    clockBox = &Part("ClockBox");
    clockBoxText = &ComponentBelow<Label>(*clockBox);
    rewardContentAnimator = &ComponentOf<Animator>(Part("RewardContent"));
    // The animator keeps its state while it is disabled, so OnRewardButton has to reset it by
    // hand.
    rewardContentAnimator->keepStateOnDisable = true;
    ReadLastRewardDate();
    rewardPopup = &Part("RewardPopup");
    SetClick(*rewardPopup, *this, [this] { OnRewardButton(); });
}

void RewardController::OnFrame() {
    const DateTime now = Calendar::Now();
    // A reward taken on Monday at 23:50 lies before Tuesday 00:00, so the chest opens again after
    // ten minutes. What counts is the calendar day, not 24 hours.
    const bool available = Calendar::StartOfDay(now) > lastRewardDate;
    clockBox->SetActive(!available);
    chestAnimator->SetBool("Active", available);
    chestButton->interactable = available;
    if (available) return;
    // The clock drops the seconds, so it aims past midnight in order not to show 0 for a whole minute.
    const DateTime midnight = Calendar::StartOfDay(now, 1) + 59s;
    clockBoxText->SetText(FormatTimeLeft(midnight));
}

void RewardController::OnChestButton() {
    const std::string_view kind = DrawFrom(rewards);
    if (kind == "Diamond")
        Pay(SavedKey::diamond, Random::Game().Range(fewestDiamonds, mostDiamonds + 1), "DiamondText", rewardDiamonds);
    else if (kind == "Experience")
        Pay(SavedKey::score, experience, "XPText", rewardXP);
    else
        GiveSupportItem();
    // Also updates the member, so the next frame shuts the chest and shows the clock.
    SaveLastRewardDate(Calendar::Now());
    rewardPopup->SetActive(true);
    rewardContentAnimator->SetBool(FlagOf(kind), true);
}

void RewardController::OnRewardButton() {
    // The kind that was drawn is not remembered, so the flags of all kinds are cleared.
    for (const char* kind : rewards) rewardContentAnimator->SetBool(FlagOf(kind), false);
    // Lets the animator take in the cleared flags, with no time passing, before the popup is
    // hidden.
    rewardContentAnimator->Advance(0);
    rewardPopup->SetActive(false);
}

// A missing or unreadable date is replaced by one before today, so the chest is open at once.
void RewardController::ReadLastRewardDate() {
    if (const auto saved = Calendar::Parse(Saved().GetString(lastRewardKey))) {
        lastRewardDate = *saved;
        return;
    }
    // A day of 25 hours may hold both now and 24 hours ago.
    const DateTime now = Calendar::Now();
    // At 23:30 on a day of 25 hours, 24 hours ago is 00:30 of the same day; the last second of
    // yesterday is earlier and is taken instead.
    SaveLastRewardDate(std::min<DateTime>(now - 24h, Calendar::StartOfDay(now) - 1s));
}

void RewardController::SaveLastRewardDate(DateTime moment) {
    lastRewardDate = moment;
    Saved().SetString(lastRewardKey, Calendar::FormatGeneral(moment));
}

void RewardController::Pay(const char* key, int amount, std::string_view label, const Asset<Sprite>& picture) {
    Display(label, std::to_string(amount), picture);
    Saved().AddInt(key, amount);
    PlayerProfile::Upload(object());
}

void RewardController::GiveSupportItem() {
    const Ability* ability = SupportItems::Find(DrawFrom(supportItems));
    if (!ability) return;
    Display("SupportName", "1 " + ability->name, ability->icon);
    Saved().AddInt(ability->StockKey(), 1);
}

// Runs while the popup is still hidden, so it opens with its text and picture in place.
void RewardController::Display(std::string_view label, std::string text, const Asset<Sprite>& picture) const {
    SetText(Part(*rewardPopup, label), std::move(text));
    SetSprite(Part(*rewardPopup, "RewardImage"), picture);
}

}  // namespace Garvek
