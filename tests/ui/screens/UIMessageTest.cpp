/*
 * Raises six messages in a paused level and checks that they show together and leave although the
 * game's time stands still.
 */
#include "ui/screens/UIMessage.h"

#include "level/state/Garvek.h"
#include "ui/PlayedLevel.h"

namespace Garvek {
namespace {

TEST(PopupMessages, NoneWaitsAndEachLeavesOnTheRealClock) {
    PlayedLevel game;
    game.Enter();
    game.Tap("ButtonPause");
    for (int i = 1; i <= 6; ++i) PopupMessage(std::to_string(i));
    EXPECT_EQ(game.TextOf("TextMessage6"), "6");

    game.Run(3.3);
    EXPECT_TRUE(game.Says("1"));
    game.Run(0.15);
    EXPECT_FALSE(game.Says("1"));
    PopupMessage("again");
    // The seventh message takes over an item that has become free.
    EXPECT_EQ(UIMessage::instance->msgList.size(), 6);
}

}  // namespace

}  // namespace Garvek
