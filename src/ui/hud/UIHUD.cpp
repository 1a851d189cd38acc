/*
 * Fills the level's status display and keeps it current through events. `OnStart` decides which
 * groups of wave, life, resources, ability and perk currency are shown, gives each shown group its
 * first values, and hides a separator that would end the row. After that the `Update...` methods,
 * subscribed from `OnEnable` until `OnDisable`, rewrite the texts when a value changes.
 */
#include "ui/hud/UIHUD.h"

#include <fmt/format.h>

#include "combat/abilities/AbilityManager.h"
#include "combat/databases/Ability_DB.h"
#include "combat/databases/Perk_DB.h"
#include "combat/perks/PerkManager.h"
#include "engine/platform/Store.h"
#include "level/navigation/GameUtility.h"
#include "level/resources/RscManager.h"
#include "level/state/GameControl.h"
#include "level/state/Garvek.h"
#include "level/state/SavedKey.h"
#include "level/waves/SpawnManager.h"
#include "ui/input/UIControl.h"
#include "ui/items/OptionalParts.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {
namespace {

using namespace ScreenParts;

constexpr int insane = 3;

// Perks are then paid from the common resources, so the resource group stands in for the perk
// group: `SetUpResources` shows it even outside a level, and `SetUpPerkRsc` hides its own.
bool PerksCostResources() { return PerkManager::IsEnabled() && PerkManager::UseRscManagerForCost(); }

}  // namespace

void UIHUD::Describe(Fields<UIHUD>& fields) {
    fields.Add("waveItem", &UIHUD::waveItem)
        .Add("lifeItem", &UIHUD::lifeItem)
        .Add("perkRscItem", &UIHUD::perkRscItem)
        .Add("rscItemList", &UIHUD::rscItemList)
        .Add("spaceObjWave", &UIHUD::spaceObjWave)
        .Add("spaceObjLife", &UIHUD::spaceObjLife)
        .Add("spaceObjRsc", &UIHUD::spaceObjRsc)
        .Add("spaceObjAbility", &UIHUD::spaceObjAbility)
        .Add("sliderAbilityRsc", &UIHUD::sliderAbilityRsc)
        .Required()
        .Add("lbAbilityRsc", &UIHUD::lbAbilityRsc)
        .Required()
        .Add("imgAbilityRsc", &UIHUD::imgAbilityRsc)
        .Required()
        .Add("difficultyList", &UIHUD::difficultyList)
        .Add("difficultyStarsList", &UIHUD::difficultyStarsList)
        .Add("buttonPerk", &UIHUD::buttonPerk)
        .Add("buttonFF", &UIHUD::buttonFF)
        .Add("buttonPause", &UIHUD::buttonPause);
}

// These are the same methods that the set-up steps call for the first values, so both paths format
// alike.
void UIHUD::OnEnable() {
    onLifeChangedE.Subscribe(this, &UIHUD::UpdateLifeDisplay);
    onRscChangedE.Subscribe(this, &UIHUD::UpdateResourceDisplay);
    onAbilityRscChangedE.Subscribe(this, &UIHUD::UpdateAbilityRscDisplay);
    onPerkRscChangedE.Subscribe(this, &UIHUD::UpdatePerkRscDisplay);
    onNewWaveE.Subscribe(this, &UIHUD::UpdateWaveDisplay);
}

void UIHUD::OnDisable() {
    onLifeChangedE.Unsubscribe(this);
    onRscChangedE.Unsubscribe(this);
    onAbilityRscChangedE.Unsubscribe(this);
    onPerkRscChangedE.Unsubscribe(this);
    onNewWaveE.Unsubscribe(this);
}

void UIHUD::OnStart() {
    // Holds the separator behind the last group shown so far, so the calls must keep the order of
    // the groups on screen. With resources shown but neither ability nor perk currency, it ends as
    // `spaceObjRsc`, which is then hidden because nothing follows it. A shown perk group keeps the
    // separator before it.
    SceneObject* lastSeparator = nullptr;
    if (SetUpWaveAndLife()) lastSeparator = spaceObjLife;
    if (SetUpResources()) lastSeparator = spaceObjRsc;
    if (SetUpAbilityRsc()) lastSeparator = spaceObjAbility;
    if (!SetUpPerkRsc()) SetShown(lastSeparator, false);

    SetNumber(Part("DiamondContent"), Saved().GetInt(SavedKey::diamond));
    ShowDifficulty();
    if (UIControl::IsGameScene()) WireInfoPopups();
}

bool UIHUD::SetUpWaveAndLife() {
    if (!UIControl::IsGameScene()) {
        for (SceneObject* part : {waveItem.rootObj, lifeItem.rootObj, spaceObjWave, spaceObjLife})
            SetShown(part, false);
        return false;
    }
    waveItem.Init();
    lifeItem.Init();
    // Stands until the first `onNewWaveE` brings a number.
    UpdateWaveDisplay(1);
    UpdateLifeDisplay(GameControl::GetLife());
    return true;
}

bool UIHUD::SetUpResources() {
    const bool shown = UIControl::IsGameScene() || PerksCostResources();
    // A count of 0 makes the loop below hide all the items when the group is not shown.
    const int count = shown ? RscManager::GetResourceCount() : 0;
    for (int i = 0; UIObject & item : rscItemList) {
        item.Init();
        item.SetActive(i < count);
        if (i < count) {
            item.SetIcon(RscManager::GetRscIcon(i));
            // Lines the items up behind the first in resource order: if the first has sibling
            // index 4, the next two get 5 and 6. The first keeps its own index, as `i` is 0 there.
            item.rootObj->SetSiblingIndex(rscItemList[0].rootObj->siblingIndex() + i);
        }
        ++i;
    }
    SetShown(spaceObjRsc, shown);
    if (shown) UpdateResourceDisplay(RscManager::GetResourceList());
    return shown;
}

bool UIHUD::SetUpAbilityRsc() {
    // The ability currency has its own bar only in a level, and only while abilities are not paid
    // from the common resources.
    const bool shown =
        UIControl::IsGameScene() && AbilityManager::IsEnabled() && !AbilityManager::UseRscManagerForCost();
    sliderAbilityRsc->object().SetActive(shown);
    SetShown(spaceObjAbility, shown);
    if (!shown) return false;
    imgAbilityRsc->sprite = Ability_DB::GetRscIcon();
    UpdateAbilityRscDisplay(AbilityManager::GetRsc());
    return true;
}

bool UIHUD::SetUpPerkRsc() {
    const bool shown = PerkManager::IsEnabled() && !PerksCostResources();
    perkRscItem.SetActive(shown);
    if (!shown) return false;
    perkRscItem.Init();
    perkRscItem.SetIcon(Perk_DB::GetRscIcon());
    UpdatePerkRscDisplay(PerkManager::GetRsc());
    return true;
}

void UIHUD::ShowDifficulty() const {
    const int difficulty = Saved().GetInt(SavedKey::difficulty);
    // With no entry for the saved difficulty, the icon keeps the sprite it has.
    if (auto icon = DifficultyMode::SpriteFor(difficultyList, difficulty)) SetSprite(Part("DifficultyRankIcon"), icon);
    SceneObject& name = Part("DifficultyMode");
    SetText(name, std::string(GameUtility::GetDifficultyName(difficulty)));
    if (Label* label = name.GetComponentInChildren<Label>(); label && difficulty == insane) label->color = Color::red;
}

void UIHUD::WireInfoPopups() {
    for (const std::string topic : {"StarsEarned", "CoinsLeft", "DifficultyBonus", "LevelCompleteBonus"}) {
        SceneObject& popup = Part(topic);
        // `popup` refers to the scene object itself, not to a copy in the loop, so the click can
        // still use it after the loop has ended.
        SetClick(Part("Text_" + topic + "/InfoButton"), *this, [&popup] { popup.SetActive(true); });
        HideOnClick(popup, "ButtonBox", *this);
    }
}

// With a cap of 20, 7 lives read "7/20"; without a cap, just "7".
void UIHUD::UpdateLifeDisplay(int life) {
    lifeItem.SetText(GameControl::CapLife() ? fmt::format("{}/{}", life, GameControl::GetLifeCap())
                                            : std::to_string(life));
}

// Endless mode has no total to show, so the number stands alone.
void UIHUD::UpdateWaveDisplay(int wave) {
    waveItem.SetText(SpawnManager::IsEndlessMode() ? std::to_string(wave)
                                                   : fmt::format("{}/{}", wave, SpawnManager::GetTotalWaveCount()));
}

void UIHUD::UpdateResourceDisplay(const std::vector<int>& balances) {
    // The two lists may differ in length: with three balances and two items, the third balance is
    // not shown.
    for (std::size_t i = 0; i < std::min(balances.size(), rscItemList.size()); ++i)
        rscItemList[i].SetText(std::to_string(balances[i]));
}

// The argument is ignored: label and slider both read the manager, so they show the same state.
void UIHUD::UpdateAbilityRscDisplay(int) {
    lbAbilityRsc->SetText(fmt::format("{}/{}", AbilityManager::GetRsc(), AbilityManager::GetRscCap()));
    sliderAbilityRsc->SetValue(AbilityManager::GetRscRatio());
}

void UIHUD::UpdatePerkRscDisplay(int value) { perkRscItem.SetText(std::to_string(value)); }

}  // namespace Garvek
