/*
 * Chooses towers for a level: which are unlocked, what their information panel shows, how slots
 * fill and how further slots are opened. Most steps click on a tower's box and then read
 * SlotNames, where "-" is an empty slot and a name starting with UnlockSlot a closed one. Unlock
 * level, experience, stars and purchases are read from the store on opening, so a changed value
 * needs another Open. The figures come from Tower_DB, whose entries a test may edit.
 */
#include "combat/databases/Tower_DB.h"
#include "engine/widgets/Label.h"
#include "frontend/Boxes.h"
#include "frontend/MenuGame.h"

namespace Garvek {
namespace {

using testing::ElementsAre;

class TowerSelect : public MenuGame {
protected:
    void Choose(std::string_view tower) { Click(PointOn(TowerBox(tower))); }
    std::string TextIn(std::string_view tower, std::string_view part) {
        return ScreenParts::TextOf(ScreenParts::Part(TowerBox(tower), part));
    }
    // Looks through the labels of the scene for exactly this text, so a message need not be tied
    // to one object's name.
    bool Says(std::string_view message) {
        return Scene::FindObject([&](SceneObject& object) {
            const auto* label = object.GetComponent<Label>();
            return label && label->text() == message;
        });
    }
    // A reference into the shared list, so changes made through it are what the screen shows.
    static UnitTower& Gatling() { return *Tower_DB::GetList()[1]; }
};

TEST_F(TowerSelect, ATowerCanBeTakenFromItsUnlockLevelOn) {
    // Each pair is the highest level won and the number of open towers: nothing changes from 0 to
    // 5, the sixth win adds the fifth tower and the fifteenth the last.
    for (const auto& [reached, open] : {std::pair{0, 4}, {5, 4}, {6, 5}, {14, 10}, {15, 11}}) {
        store().SetInt("highestLevel", reached);
        Open("03_TowerSelect");
        const auto boxes = Find("Content").children();
        EXPECT_EQ(boxes.size(), 11) << "the towers that perks add are not on offer";
        // Only open towers have a box of this name; the locked ones count towards the 11 but not
        // here.
        EXPECT_EQ(std::ranges::count(boxes, "TowerBoxClone", &SceneObject::name), open) << reached;
    }
    store().SetInt("highestLevel", 7);
    Open("03_TowerSelect");
    EXPECT_EQ(TextIn("Canon Tower", "UnlockLevel"), "Reach level 8");
    EXPECT_EQ(TextIn("Hidden Missile Launcher", "TargetGroup"), "Air");
    // One level short, the tower cannot be chosen, yet its information can still be read.
    Choose("Canon Tower");
    EXPECT_EQ(SlotNames()[0], "-");
    Click(PointOn(ScreenParts::Part(TowerBox("Canon Tower"), "InfoButton")));
    EXPECT_EQ(TextOf("TowerInformation/TowerName"), "Canon Tower");
}

TEST_F(TowerSelect, TheInformationPanelShowsTheFirstLevelsFigures) {
    Stats& stats = Gatling().statsList[0];
    stats.damageMin = 7;
    stats.attackRange = 2.5f;
    stats.cost[0] = 45;
    Open("03_TowerSelect");
    EXPECT_EQ(TextIn("Gatling Tower", "PriceText"), "45");
    // The rate is 1 / cooldown: 0.25 gives 4, 2 gives 0.5 and 0.8 gives 1.25, shown as 1.3. For
    // 0.95 it is about 1.053 and must show as 1, which plain rounding to one decimal, 1.1, would
    // fail.
    for (const auto& [cooldown, rate] : {std::pair{0.25f, "4"}, {0.8f, "1.3"}, {0.95f, "1"}, {2.f, "0.5"}}) {
        // Changed while the screen is open, so the panel has to read the figures again on each
        // opening.
        stats.cooldown = cooldown;
        Click(PointOn(ScreenParts::Part(TowerBox("Gatling Tower"), "InfoButton")));
        EXPECT_EQ(TextOf("InfoBoxFireRate"), rate);
        Click("TowerInformation/ButtonBox");
    }
    EXPECT_EQ(TextOf("AttackNum"), "7");
    EXPECT_EQ(TextOf("RangeNum"), "2.5");
    EXPECT_EQ(TextOf("InfoBoxTarget"), "All");
    EXPECT_EQ(SlotNames()[0], "-") << "asking about a tower does not choose it";
}

TEST_F(TowerSelect, FillsTheFirstEmptySlotAndRefusesDoublesAndExtras) {
    Open("03_TowerSelect");
    EXPECT_FALSE(IsShown("ButtonNext"));
    Choose("Gun Tower");
    EXPECT_TRUE(IsShown("ButtonNext"));
    Click("SlotRow/Gun Tower");
    EXPECT_FALSE(IsShown("ButtonNext"));

    // The second Gun Tower is refused and takes no slot, so one of the three open slots is still
    // free.
    for (const char* tower : {"Gun Tower", "Plasma Tower", "Gun Tower"}) Choose(tower);
    EXPECT_TRUE(Says("Tower already selected!"));
    for (const char* tower : {"Gatling Tower", "Hidden Missile Launcher"}) Choose(tower);
    EXPECT_TRUE(Says("No slots left!"));
    // Emptying the middle slot leaves a gap, which the next tower fills; the others do not move
    // up. Hence the saved order below, with the closed slots listed by name.
    Click("SlotRow/Plasma Tower");
    Choose("Hidden Missile Launcher");
    Tap("ButtonNext");
    EXPECT_EQ(store().GetString("selectedTower"),
              "Gun Tower;Hidden Missile Launcher;Gatling Tower;UnlockSlot500;UnlockSlot1000;UnlockSlot2000");
    EXPECT_EQ(Scene::Name(), "04_DifficultySelect");
}

TEST_F(TowerSelect, ABoughtSlotIsPaidOnceAndStaysOpen) {
    Open("03_TowerSelect");
    Click("UnlockSlot500");
    // Backing out costs nothing; otherwise the balance could not pay for the next slot in full.
    Click("SlotUnlock/ButtonBack");
    Click("UnlockSlot1000");
    Click("SlotUnlock/ButtonBuy");
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(TextOf("DiamondBox"), "0");
    EXPECT_EQ(store().GetInt("DiamondSlotUnlock1000"), 1);
    // The bought slot opens where it stands, between two closed ones. Only on the next visit,
    // below, do the open slots come first.
    EXPECT_THAT(SlotNames(), ElementsAre("-", "-", "-", "UnlockSlot500", "-", "UnlockSlot2000"));
    Click("SlotUnlocked/ButtonBox");
    // The purchase is also sent to the backend.
    AwaitRequests("player", 1);

    Open("03_TowerSelect");
    EXPECT_THAT(SlotNames(), ElementsAre("-", "-", "-", "-", "UnlockSlot500", "UnlockSlot2000"));
}

TEST_F(TowerSelect, TooFewDiamondsLeadToTheBalanceAndBack) {
    store().SetInt("Diamond", 499);
    Open("03_TowerSelect");
    Click("UnlockSlot500");
    Click("SlotUnlock/ButtonBuy");
    Tap("NotEnougDiamonds/ButtonGetMore");
    EXPECT_EQ(TextOf("TopDiamondBox"), "499");
    Tap("CloseButton");
    EXPECT_EQ(Scene::Name(), "03_TowerSelect");
    EXPECT_TRUE(IsShown("UnlockSlot500"));
}

TEST_F(TowerSelect, ASlotIsEarnedWithMoreThanItsExperienceAndAtLeastItsStars) {
    for (const int level : {5, 6}) store().DeleteKey(fmt::format("difficulty{}.0", level));
    // Exactly 10000 experience is not enough. A result of 1 gives the fourth level three stars and
    // 0.7 only two, so the last case misses the required stars by one.
    for (const auto& [score, fourthResult, open] :
         {std::tuple{10001, 1.f, true}, {10000, 1.f, false}, {10001, 0.7f, false}}) {
        store().SetInt("Score", score);
        store().SetFloat("difficulty4.0", fourthResult);
        Open("03_TowerSelect");
        EXPECT_EQ(!IsShown("UnlockSlot500"), open) << score << " " << fourthResult;
    }
    // The key without a number belongs to the slot named UnlockSlot2000, the one that is gone from
    // the list below.
    store().SetInt("DiamondSlotUnlock", 1);
    Open("03_TowerSelect");
    EXPECT_THAT(SlotNames(), ElementsAre("-", "-", "-", "-", "UnlockSlot500", "UnlockSlot1000"));
}

TEST_F(TowerSelect, LeadsBackOrInAChallengeOnlyOnToTheShop) {
    EXPECT_EQ(Follow("03_TowerSelect", "ButtonBack"), "02_LevelSelect");
    EXPECT_EQ(Follow("03_TowerSelect_TUT", "ButtonBack"), "02_LevelSelect_TUT");
    EXPECT_EQ(Follow("03_TowerSelect", "ExitButton"), "01_MainMenu");

    // The container has to exist before the screen opens and to outlast that change of scene.
    CreateObject("ChallengeContainer").AddComponent<ChallengeContainer>();
    Open("03_TowerSelect");
    EXPECT_FALSE(IsShown("ButtonBack"));
    Choose("Gun Tower");
    Tap("ButtonNext");
    EXPECT_EQ(Scene::Name(), "05_AbilityShop");
    // The shop reads this to know where its back button leads.
    EXPECT_EQ(store().GetString("from-origin-to-shop"), "tower-select");
}

}  // namespace
}  // namespace Garvek
