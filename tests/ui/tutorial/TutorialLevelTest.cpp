/*
 * Plays the tutorial level as a beginner would, and checks that its plan can be carried out and
 * won. `Pupil` fills the store, opens the scene, and then takes the controller's first undone step
 * once its wave has come; between steps it calls the first wave or lets frames pass. The plan
 * tells when to act and what kind of step it is, while the arrows and the glow on screen tell
 * which button and place. The tests vary difficulty, items and lateness.
 */
#include "combat/units/UnitTower.h"
#include "level/building/BuildPlatform.h"
#include "level/building/TowerManager.h"
#include "level/state/GameControl.h"
#include "level/state/SavedKey.h"
#include "level/waves/SpawnManager.h"
#include "playtest/Hands.h"
#include "playtest/Site.h"
#include "support/TestGame.h"
#include "ui/bars/UIAbilityButton.h"
#include "ui/bars/UIBuildButton.h"
#include "ui/tutorial/TutorialController.h"

namespace Garvek {
namespace {

using enum ProcessingType;
constexpr auto scene = "Winter_1_Tutorial";
using Step = TutorialPlan::Step;

/// Plays the tutorial by doing only what its marks ask for.
class Pupil : public TestGame {
public:
    int playOns = 0;

    // The store is filled before the scene opens, so that the level starts from these values.
    // `hands_` needs the opened scene, which is why it is optional and made last.
    Pupil(int difficulty, int items) : TestGame({.frameSeconds = 0.1, .files = {}}) {
        store().SetInt(SavedKey::difficulty, difficulty);
        store().SetInt(SavedKey::diamond, 1000);
        for (const char* key : {"skyhawk", "skyhawkSelected", "fireball", "fireballSelected"})
            store().SetInt(key, items);
        store().SetString(SavedKey::nextScene, scene);
        Open(scene);
        Run(0.3);
        hands_.emplace(*this);
    }

    /// Leaves the level, and comes back through the main menu.
    void Continue() {
        store().SetString(SavedKey::user, "Ann");
        Open("01_MainMenu");
        Click("ButtonContinueGame");
        Run(0.3);
        hands_.emplace(*this);
    }

    static const TutorialController& guide() { return *Scene::FindComponent<TutorialController>(); }

    // Points into the controller's own plan, so `Take` sees `done` change through it after acting.
    // Do not keep it across a change of scene. Null means that every step is done.
    static const Step* NextStep() {
        const auto& steps = guide().plan.steps();
        const auto next = std::ranges::find(steps, false, &Step::done);
        return next == steps.end() ? nullptr : &*next;
    }

    /// Until the level is won, or lost with no diamonds left. A step that fails at the first try fails the test.
    void Play(int wavesLate) {
        // Defeat is handled first, then a due step, and the first wave is called only when no step
        // is due, so the opening steps come before it. With `wavesLate` 4, a step of wave 3 falls
        // due at `waveIdx` 7. A failed assertion in a helper leaves just that helper, so the loop
        // has to ask `HasFailure` itself.
        while (!GameControl::instance->playerWon && !testing::Test::HasFailure()) {
            const Step* step = NextStep();
            if (GameControl::IsGameOver())
                PlayOn();
            else if (step && step->wave + wavesLate <= guide().waveIdx)
                Take(*step);
            else if (!GameControl::HasGameStarted())
                EXPECT_TRUE(hands_->CallWave());
            else
                RunFrames();
            ASSERT_LT(Time::Now(), 3600) << "the level does not end";
        }
    }

    // An undone step is excused if the level was lost meanwhile: `Play` comes back to it after
    // `PlayOn`.
    void Take(const Step& step) {
        Run(0.3);
        const bool taken = step.type == BUILD_TOWER ? Build() : step.type == UPGRADE_TOWER ? Upgrade() : UseItem();
        EXPECT_TRUE((taken && step.done) || GameControl::IsGameOver())
            << "wave " << step.wave << ": " << step.name << " " << step.tower;
    }

private:
    /// The position of the only button that carries the arrow.
    static std::optional<int> Marked(const std::vector<UIButton>& buttons) {
        const auto isMarked = [](const UIButton& each) {
            return each.rootObj->FindChild("ArrowTutorial")->activeSelf();
        };
        if (std::ranges::count_if(buttons, isMarked) != 1) return {};
        return std::ranges::find_if(buttons, isMarked) - buttons.begin();
    }

    // The index of the marked button also selects from `buildableList`, so both must keep the same
    // order. The glow hangs under the platform to build on.
    bool Build() {
        const auto button = Marked(guide().uibb->buildButtons);
        const SceneObject* glow = Scene::FindByName("GreenGlow");
        if (!button || !glow) return false;
        BuildPlatform* platform = glow->parent()->GetComponent<BuildPlatform>();
        return hands_->Build(*guide().uibb->buildableList[*button], {platform->GetNode(0).GetPos(), platform});
    }

    bool Upgrade() {
        UnitTower* tower = guide().towerArrowTower;
        return tower && IsShown("TowerArrow") && RunUntil([=] { return !tower->InConstruction(); }) &&
               hands_->Upgrade(*tower);
    }

    bool UseItem() {
        const auto button = Marked(guide().uiab->abilityButtons);
        const auto& creeps = SpawnManager::GetActiveUnitList();
        return button && hands_->UseItem(*button, creeps.empty() ? origin : creeps.back()->GetPos());
    }

    // Counted before the click, so a failed attempt counts too. If the game is still over
    // afterwards, the assertion makes `Play` stop.
    void PlayOn() {
        ++playOns;
        Run(1);
        Click("ButtonPlayOn");
        ASSERT_FALSE(GameControl::IsGameOver()) << "in wave " << guide().waveIdx;
        Run(1);
    }

    std::optional<Hands> hands_;
};

/// The difficulty, and how many of each support item are taken along.
class TutorialLevel : public testing::TestWithParam<std::tuple<int, int>> {
protected:
    Pupil pupil{std::get<0>(GetParam()), std::get<1>(GetParam())};
};

// `Range` leaves out its end: difficulties 0 to 3 with 0 or 2 items make eight runs of each test.
INSTANTIATE_TEST_SUITE_P(Choices, TutorialLevel, testing::Combine(testing::Range(0, 4), testing::Values(0, 2)));

TEST_P(TutorialLevel, EveryStepIsAffordableAtOnceAndThePlanWinsWithAllStars) {
    pupil.Play(0);
    EXPECT_EQ(Pupil::NextStep(), nullptr);
    EXPECT_EQ(TowerManager::GetActiveTowerList().size(), 10);
    EXPECT_EQ(pupil.playOns, 0);
    EXPECT_EQ(pupil.store().GetInt(SavedKey::tempStars), 3);
    EXPECT_EQ(pupil.store().GetInt(SavedKey::highestLevel), 1);
    EXPECT_NEAR(Time::Now() / 60, 10, 2.5) << "minutes";
    EXPECT_THAT(pupil.Problems(), testing::IsEmpty());
}

// Some steps must be left over, as they would fall due after the last wave: with 20 waves, say, a
// step of wave 17 would wait for wave 21.
TEST_P(TutorialLevel, APlayerWhoIsFourWavesLateStillWins) {
    pupil.Play(4);
    const Step* left = Pupil::NextStep();
    ASSERT_NE(left, nullptr);
    EXPECT_GT(left->wave + 4, SpawnManager::GetTotalWaveCount());
    EXPECT_THAT(pupil.Problems(), testing::IsEmpty());
}

// Nothing is built before the first defeat, so `Play` begins with `PlayOn`. `Each` also accepts an
// empty list, so the spawner's remark may come but need not.
TEST(TutorialPlayOn, APlayerWhoOnlyBeginsOnceDefeatedAndStaysLateStillWins) {
    Pupil pupil(2, 2);
    pupil.Click("ButtonSpawn");
    ASSERT_TRUE(pupil.RunUntil(GameControl::IsGameOver, 600));
    pupil.Play(4);
    EXPECT_GT(pupil.playOns, 0);
    // The spawner remarks on a replayed wave that runs empty twice.
    EXPECT_THAT(pupil.Problems(), testing::Each("Error? Wave already cleared?"));
}

// The constructor has already opened the level, so `Continue` must open it again for the changed
// store to count. The default of -1 tells a missing `skyhawk` from one used up.
TEST(TutorialContinue, ThePlanHoldsWithOtherTowersChosenAndOddItemsLeftOver) {
    Pupil pupil(0, 1);
    pupil.store().SetString(SavedKey::selectedTower, "Hidden Missile Launcher");
    pupil.store().SetInt("fireball", 0);
    for (const char* key : {"nuke", "nukeSelected"}) pupil.store().SetInt(key, 2);
    pupil.Continue();
    pupil.Play(0);
    EXPECT_EQ(Pupil::NextStep(), nullptr);
    EXPECT_EQ(pupil.store().GetInt("skyhawk", -1), 0);
    EXPECT_THAT(pupil.Problems(), testing::IsEmpty());
}

TEST(TutorialAdvice, LeadsFromTheFirstTowersToTheFirstWave) {
    Pupil pupil(0, 0);
    EXPECT_FALSE(pupil.IsShown("ButtonPerk"));
    for (int tower = 0; tower < 2; ++tower) {
        EXPECT_TRUE(pupil.IsShown("AdviceBuild"));
        EXPECT_FALSE(pupil.IsShown("SpawnArrow"));
        pupil.Take(*Pupil::NextStep());
    }
    EXPECT_TRUE(pupil.IsShown("AdviceSpawn") && pupil.IsShown("SpawnArrow"));
    pupil.Click("ButtonSpawn");
    for (const char* mark : {"AdviceBuild", "AdviceSpawn", "SpawnArrow", "Hand"})
        EXPECT_FALSE(pupil.IsShown(mark)) << mark;
}

}  // namespace
}  // namespace Garvek
