/*
 * Opens the daily chest on the main menu while moving the game's calendar by hand. Collect tries
 * the chest once and closes the popup, so it can be called again at once; its result tells whether
 * that day's reward was still due. The store outlasts a restart, and the day of the last reward
 * with it.
 */
#include <set>

#include "frontend/MenuGame.h"

namespace Garvek {
namespace {

using namespace std::chrono_literals;

/// The calendar starts at noon.
class RewardChest : public MenuGame {
protected:
    RewardChest() { Open("01_MainMenu"); }

    /// Whether the chest opened.
    bool Collect() {
        // Gives the scene two frames to notice a calendar that was just moved.
        RunFrames(2);
        Tap("Chest");
        if (!IsShown("RewardPopup")) return false;
        Tap("RewardPopup/Close");
        return true;
    }
};

TEST_F(RewardChest, OpensOnceEachCalendarDayAndCountsDownToTheComingMidnight) {
    AdvanceCalendar(11h + 59min + 30s);
    EXPECT_TRUE(Collect());
    // It is 23:59:30, and the remaining half minute is rounded up to one.
    EXPECT_EQ(TextOf("ClockBox"), "0h 1min");
    Restart();
    Open("01_MainMenu");
    EXPECT_FALSE(Collect());

    AdvanceCalendar(30s);
    RunFrames(2);
    EXPECT_FALSE(IsShown("ClockBox"));
    // Two hours past midnight is enough although no 24 hours have passed since the last reward; 22
    // hours remain until the next midnight.
    AdvanceCalendar(2h);
    EXPECT_TRUE(Collect());
    EXPECT_EQ(TextOf("ClockBox"), "22h 0min");
}

TEST_F(RewardChest, ADateThatDoesNotParseCountsAsMissing) {
    store().SetString("lastRewardDate", "31. Brumaire");
    Open("01_MainMenu");
    EXPECT_TRUE(Collect());
    // The first reward replaced the unreadable date with a valid one, so the chest is now shut.
    EXPECT_FALSE(Collect());
}

TEST_F(RewardChest, BooksExactlyWhatItShows) {
    const std::vector<std::string> keys{"Diamond", "Score", "nuke", "fireball", "thunder"};
    std::set<std::string> seen;
    for (int day = 0; day < 60; ++day) {
        // Each day starts from the same 7, so any other value afterwards is that day's reward: 8
        // nukes mean one was booked.
        for (const std::string& key : keys) store().SetInt(key, 7);
        AdvanceCalendar(24h);
        RunFrames(2);
        Tap("Chest");

        std::map<std::string, int> shown, booked;
        // Clamping turns the comparison into a range check: a reward of 30 would be shown as 25
        // but booked as 30, and fail.
        if (IsShown("DiamondText")) shown["Diamond"] = Clamp(std::stoi(TextOf("DiamondText")), 5, 25);
        if (IsShown("XPText")) shown["Score"] = TextOf("XPText") == "1000" ? 1000 : 0;
        if (IsShown("SupportName")) shown[ToLower(TextOf("SupportName").substr(2))] = 1;
        for (const std::string& key : keys)
            if (store().GetInt(key) != 7) booked[key] = store().GetInt(key) - 7;
        // Must hold before begin() is read below; an empty map has no first entry.
        ASSERT_EQ(booked.size(), 1u);
        EXPECT_EQ(shown, booked);
        seen.insert(booked.begin()->first);
        Tap("RewardPopup/Close");
    }
    // Over the 60 days each of the five rewards must have come up at least once.
    EXPECT_EQ(seen.size(), keys.size());
}

}  // namespace
}  // namespace Garvek
