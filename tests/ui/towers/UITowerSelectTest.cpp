/*
 * Drives the panel of a selected tower: upgrading, replacing, selling, aiming and the tooltip
 * beside it. Most tests open it with Select, and some act while it is closing or while its tower
 * is being built or sold, when a late press could do harm.
 */
#include "ui/towers/UITowerSelect.h"

#include "ui/PlayedLevel.h"
#include "ui/towers/UITooltip.h"

namespace Garvek {
namespace {

class TowerPanel : public PlayedLevelTest {
protected:
    Ref<UnitTower> Select(int idx, const std::string& values = "") {
        Enter(values);
        UnitTower& tower = Build(idx, 0, 0);
        Tap(At(0, 0));
        return &tower;
    }

    // Waits for the construction to end and taps the tower again, so that the panel is open for
    // the next step.
    void Upgrade(const UnitTower& tower) {
        Tap("ButtonUpgrade");
        RunUntil([&] { return !tower.InConstruction(); });
        Tap(At(0, 0));
    }
};

TEST_F(TowerPanel, UpgradesWhatThePlayerCanPayFor) {
    const auto tower = Select(plasma);
    const int price = RoundToInt(tower->GetUpgradeCost(0)[0]);
    EXPECT_EQ(TextOf("TowerName"), "Plasma Tower");
    EXPECT_EQ(TextOf("ButtonUpgrade"), std::to_string(price));
    EXPECT_FALSE(IsShown("BuildButton2"));

    // One coin short: the upgrade is refused and the panel stays open.
    Coins() = price - 1;
    Tap("ButtonUpgrade");
    EXPECT_TRUE(Says("Insufficient resources"));
    EXPECT_TRUE(IsShown("TowerCard"));

    Coins() = price;
    Upgrade(*tower);
    EXPECT_EQ(tower->level, 1);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(TowerPanel, OffersReplacementsOnceAPerkUnlocksThem) {
    const auto tower = Select(gatling);
    Upgrade(*tower);
    Upgrade(*tower);
    EXPECT_FALSE(IsShown("ButtonUpgrade"));

    // Clearing the flag stands in for the perk, and the panel that is already open must pick it up
    // within a frame.
    tower->unlockUpgradeViaPerk = false;
    RunFrames();
    // Read before the tap, since the replacement takes the place of this tower.
    const std::string second = tower->GetUpgradeTower(1)->unitName;
    MoveTo(PointOn("BuildButton2"));
    EXPECT_EQ(TextOf("TooltipName"), "Upgrade to " + second);
    Tap("BuildButton2");
    ASSERT_EQ(TowerCount(), 1);
    EXPECT_EQ(TowerManager::GetActiveTowerList()[0]->unitName, second);
}

TEST_F(TowerPanel, ASecondPressWhileItClosesDoesNothing) {
    const auto tower = Select(plasma);
    // Taken while the panel is open, so that the second click falls where the button was. Had it
    // sold the tower, the count would be 0 after the wait.
    const Vec2 sell = PointOn("ButtonSell");
    Click("ButtonUpgrade");
    Click(sell);
    Run(5);
    ASSERT_EQ(TowerCount(), 1);
    EXPECT_EQ(tower->level, 1);
}

TEST_F(TowerPanel, StaysOpenWhenItIsReopenedWhileItCloses) {
    Select(plasma);
    // A click away from the tower starts the closing, and the next one reopens the panel. The
    // second that follows shows that the earlier closing does not hide it after all.
    Click(At(3, 1));
    Click(At(0, 0));
    Run(1);
    EXPECT_TRUE(IsShown("TowerCard"));
}

TEST_F(TowerPanel, ClosesWhenItsTowerLeavesTheLevel) {
    Select(plasma);
    Tap("ButtonSell");
    // The tower can still be selected while it is being sold, so the panel is open when the tower
    // goes and has to close by itself.
    Click(At(0, 0));
    ASSERT_TRUE(UITowerSelect::instance->showing);
    Run(3);
    EXPECT_EQ(TowerCount(), 0);
    EXPECT_FALSE(IsShown("TowerCard"));
}

TEST_F(TowerPanel, MovesAsideForATowerThatItWouldHide) {
    Enter("freeForm: true");
    Build(gatling, -9, 1);
    Tap(At(-9, 1));
    MoveTo(PointOn("ButtonSell"));
    // The tower stands far to the left, so the panel moves to the right, and the tooltip must
    // still end within the width of 1366.
    EXPECT_GT(PointOn("ButtonUpgrade").x, 1000);
    EXPECT_LE(UITooltip::instance->rectT->WorldCorner(2).x, 1366.01f);
}

TEST_F(TowerPanel, CyclesTheTargetMode) {
    const auto tower = Select(gatling);
    EXPECT_FALSE(IsShown("Direction"));
    // Five modes in a ring: the sixth click comes back to the first name.
    for (const char* name : {"Nearest", "Strongest", "Weakest", "Random", "Nearest To Goal", "Nearest"}) {
        Click("ButtonTargetMode");
        EXPECT_EQ(TextOf("ButtonTargetMode"), name);
    }
    EXPECT_EQ(tower->targetMode, Unit::_TargetMode::NearestToSelf);
}

TEST_F(TowerPanel, TurnsATowerWithANarrowFieldOfView) {
    const auto tower = Select(flame);
    Click(Vec2(Find("DirectionSlider/Track").transform().position()));
    // The place clicked on the track stands for half of a full turn.
    EXPECT_NEAR(tower->targetingDir, 180, 2);
    EXPECT_EQ(TextOf("DirectionText"), std::to_string(RoundToInt(tower->targetingDir)));
}

TEST_F(TowerPanel, InTouchModeATapOnUpgradeDisarmsTheSale) {
    const auto tower = Select(plasma, "interface: {touchMode: true}");
    UseTouch(true);
    // A sale takes two taps in touch mode. The first arms it, the tap on upgrade disarms it, the
    // third tap only arms it again, and the fourth sells.
    Tap("ButtonSell");
    Tap("ButtonUpgrade");
    EXPECT_FALSE(IsLit("ButtonSell"));
    Tap("ButtonSell");
    EXPECT_FALSE(tower->InConstruction());
    Tap("ButtonSell");
    EXPECT_TRUE(RunUntil([] { return TowerCount() == 0; }));
}

TEST_F(TowerPanel, TheTooltipFitsItsText) {
    Select(plasma);
    const UITooltip& tooltip = *UITooltip::instance;
    MoveTo(PointOn("ButtonSell"));
    EXPECT_EQ(TextOf("TooltipName"), "Sell Plasma Tower");
    EXPECT_EQ(tooltip.rectT->size().y, tooltip.rectName->size().y + 43);

    TowerManager::GetBuildableList()[gatling]->desp = "Short.";
    MoveTo(PointOn(BuildButton(gatling)));
    // A short text does not shrink the tooltip below this height.
    EXPECT_EQ(tooltip.rectT->size().y, 120);
    MoveTo(At(0, 0));
    EXPECT_EQ(tooltip.canvasGroup->alpha, 0);
}

}  // namespace

}  // namespace Garvek
