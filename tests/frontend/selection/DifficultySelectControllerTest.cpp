/*
 * Checks which difficulty card is marked, which number is saved and when Insane opens. The cards
 * stand for 0 to 3 in the order Recruit, Soldier, Legend, Insane. Insane depends on the Legend
 * result of the chosen level, so OpenAfterLegendResult stores level and result before it opens the
 * screen.
 */
#include "engine/widgets/Label.h"
#include "frontend/MenuGame.h"

namespace Garvek {
namespace {

class DifficultySelect : public MenuGame {
protected:
    void OpenAfterLegendResult(float result) {
        store().SetString("nextScene", "Desert_1");
        // The key joins level and difficulty: 3.2 is Legend on the third level.
        store().SetFloat("difficulty3.2", result);
        Open("04_DifficultySelect");
    }

    std::string Marked() {
        // Joins the names of the marked cards, so two marks at once, such as "RecruitLegend", fail
        // a comparison just as none does.
        std::string marked;
        for (const std::string grade : {"Recruit", "Soldier", "Legend", "Insane"})
            if (IsShown("Button" + grade + "/Selected")) marked += grade;
        return marked;
    }

    int saved() { return store().GetInt("difficulty", -1); }
};

TEST_F(DifficultySelect, StartsOnTheLastDifficultyWhereThatIsOpen) {
    // Columns are the last difficulty, the Legend result, the number then saved and the card
    // marked. Insane falls back to 0 just below 0.92 and is kept from there on; the unknown 7
    // stays saved while Recruit is marked.
    const std::tuple<int, float, int, const char*> cases[] = {{-1, 0, 0, "Recruit"},
                                                              {2, 0, 2, "Legend"},
                                                              {3, 0.9199f, 0, "Recruit"},
                                                              {3, 0.92f, 3, "Insane"},
                                                              {7, 0, 7, "Recruit"}};
    for (const auto& [last, legend, kept, marked] : cases) {
        // -1 leaves the key unset. That case has to come first, since the store keeps what the
        // earlier cases wrote.
        if (last >= 0) store().SetInt("difficulty", last);
        OpenAfterLegendResult(legend);
        EXPECT_EQ(saved(), kept);
        EXPECT_EQ(Marked(), marked);
        EXPECT_EQ(Find("ButtonInsane/Text").GetComponent<Label>()->color == Color::red, legend >= 0.92f);
    }
}

TEST_F(DifficultySelect, TheMarkedCardIsAlwaysTheSavedOne) {
    OpenAfterLegendResult(1);
    for (const auto& [grade, number] : {std::pair{"Insane", 3}, {"Legend", 2}, {"Recruit", 0}, {"Soldier", 1}}) {
        Tap(std::string("Button") + grade);
        EXPECT_EQ(saved(), number);
        EXPECT_EQ(Marked(), grade);
    }
    // A press that begins on a card and ends elsewhere is no choice. Insane is open here, so it is
    // the drag and not the lock that leaves Soldier marked.
    Drag(PointOn("ButtonInsane"), {5, 300});
    EXPECT_EQ(saved(), 1);
    EXPECT_EQ(Marked(), "Soldier");
}

TEST_F(DifficultySelect, LockedInsaneExplainsItselfAndChangesNothing) {
    OpenAfterLegendResult(0.9f);
    // Soldier is chosen first so that an unchanged 1 differs from the 0 that the screen starts
    // with.
    for (const char* button : {"ButtonSoldier", "ButtonInsane", "PopupDifficultyLocked/ButtonClose"}) Tap(button);
    EXPECT_FALSE(IsShown("PopupDifficultyLocked"));
    EXPECT_EQ(saved(), 1);
    EXPECT_EQ(Marked(), "Soldier");
}

}  // namespace
}  // namespace Garvek
