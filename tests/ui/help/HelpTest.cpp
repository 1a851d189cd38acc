/*
 * Steps through the help texts and watches what is shown over time: a popup that turns on clicks,
 * a paged panel that also turns by itself, and text typed letter by letter. Each test builds a
 * small canvas from YAML and needs no level.
 */
#include <gtest/gtest.h>

#include "support/TestGame.h"
#include "ui/help/ChangeText.h"

namespace Garvek {
namespace {

TEST(HelpPopup, WalksThroughItsSentencesAndStartsOverWhenReopened) {
    TestGame game;
    game.OpenObjects(R"(
- name: Canvas_Tutorial
  Canvas: {}
  ChangeText: {textDisplay: Sentence, continueButton: Next, sentences: [One, Two, Three]}
  children:
    - {name: Sentence, Label: {}}
    - {use: ui/Button, name: Next, Button: {actions: [{target: Canvas_Tutorial, action: ChangeText.NextSentence}]}})");
    // The second round shows that closing on the last sentence leaves nothing behind: reopened,
    // the popup begins with "One" again.
    for (int round = 0; round < 2; ++round) {
        game.Find("Canvas_Tutorial").SetActive(true);
        Scene::FindComponent<ChangeText>()->StartTyping();
        for (const auto& [sentence, button] : {std::pair{"One", "Continue"}, {"Two", "Continue"}, {"Three", "OK"}}) {
            EXPECT_EQ(game.TextOf("Sentence"), sentence);
            EXPECT_EQ(game.TextOf("Next"), button);
            game.Click("Next");
        }
        EXPECT_FALSE(game.IsShown("Canvas_Tutorial"));
    }
}

TEST(PagedHelp, TurnsOnAClickOrAfterFiveSecondsAndTheHelpButtonRestartsIt) {
    TestGame game;
    game.OpenObjects(R"(
- Canvas: {}
  children:
    - {use: ui/Button, name: HelpButton, Rect: {anchor: top}}
    - name: Panel
      CanvasTutorial: {}
      Rect: {}
      children:
        - {use: ui/Clickable, name: OverlayButton}
        - {name: bioworker1}
        - {name: BioWorker2, active: false}
        - {name: bioworker3, active: false}
        - {use: ui/Button, name: ButtonContinueOK, active: false})");
    game.Run(3);
    game.Click("ButtonContinueOK");
    // The click at 3 seconds must restart the five-second wait. The second page is therefore still
    // there 4.8 seconds after it and gone after 5.1; without the restart it would have turned
    // about 2 seconds after the click.
    game.Run(4.8);
    EXPECT_TRUE(game.IsShown("BioWorker2"));
    game.Run(0.3);
    EXPECT_FALSE(game.IsShown("BioWorker2"));
    EXPECT_EQ(game.TextOf("ButtonContinueOK"), "OK");
    game.Run(5.1);
    EXPECT_FALSE(game.IsShown("Panel"));

    game.Click("HelpButton");
    EXPECT_TRUE(game.IsShown("bioworker1"));
    EXPECT_FALSE(game.IsShown("ButtonContinueOK"));
}

TEST(TypeWriter, PausesAfterPunctuationAndTypesWholeCharacters) {
    // Short frames keep the typing close to the waits below, the shortest of which is 0.06
    // seconds.
    TestGame game({.frameSeconds = 0.005});
    game.OpenObjects("- {Canvas: {}, children: [{name: Story, Label: {text: 'ä, b'}, TypeWriterEffect: {}}]}");
    // The waits add up: the comma is there by 0.185 seconds, still last at 0.685, and the space
    // follows by 0.81. The "ä" takes two bytes in UTF-8, so typing by bytes would show a broken
    // character first.
    for (const auto& [wait, text] : {std::pair{0.06, "ä"}, {0.125, "ä,"}, {0.5, "ä,"}, {0.125, "ä, "}, {0.5, "ä, b"}}) {
        game.Run(wait);
        EXPECT_EQ(game.TextOf("Story"), text);
    }
}

}  // namespace

}  // namespace Garvek
