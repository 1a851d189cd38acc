/*
 * Opens each scene in the project's content folder in a game of its own, and fails if a text
 * outgrows its rectangle at one of three window sizes or if the game has reported a problem by the
 * end.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Label.h"
#include "engine/widgets/Rect.h"
#include "support/ProjectFolder.h"
#include "support/TestGame.h"

namespace Garvek {
namespace {

/// The texts on show that are larger than their rectangles.
std::vector<std::string> OverflowingTexts() {
    std::vector<std::string> texts;
    for (const Label* label : Scene::FindComponents<Label>()) {
        // Width counts for each label but height only for wrapped text, and one unit of excess
        // passes: a text 101 wide in a rectangle of 100 is accepted, one of 102 is listed.
        const Vec2 excess = label->block().size() - Rect::Of(label->object())->size();
        if (excess.x > 1 || (label->block().lineCount() > 1 && excess.y > 1)) texts.push_back(label->text());
    }
    return texts;
}

TEST(MenuScenes, OpenWithoutABackendOrAComplaintAndFitTheirTextsOnEveryScreenShape) {
    for (const auto& file : std::filesystem::directory_iterator(ProjectFolder() / "content/scenes")) {
        const std::string scene = file.path().stem();
        TestGame game;
        // Eight digits make the balance a wide text wherever a scene shows it.
        game.store().SetInt("Diamond", 83'886'080);
        game.store().SetString("nextScene", "Winter_1");
        game.Open(scene);
        for (const auto& [width, height] : {std::pair{1366, 768}, {1600, 720}, {1024, 768}}) {
            game.Resize(width, height);
            game.Run(0.2);
            EXPECT_THAT(OverflowingTexts(), testing::IsEmpty()) << scene << " at " << width;
        }
        game.Screenshot();
        EXPECT_THAT(game.Problems(), testing::IsEmpty()) << scene;
    }
}

}  // namespace
}  // namespace Garvek
