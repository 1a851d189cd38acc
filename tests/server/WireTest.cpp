/*
 * Pins the JSON form of the wire records with literal text, and the reading of times sent as
 * strings. Writing is held to exact keys and order. Reading has two outcomes: absent, null or
 * unknown keys leave the defaults, while one unsound value rejects the whole record, which a list
 * shows by coming back empty.
 */
#include <gmock/gmock.h>

#include "online/wire/Json.h"

namespace Garvek {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;

TEST(Wire, RecordsAreWrittenWithTheirKeysInOrder) {
    EXPECT_EQ(ToJson(PlayerDTO{.score = 5, .name = "Zoë \"Z\"", .stars = 9}),
              R"({"score":5,"level":0,"diamond":0,"name":"Zoë \"Z\"","playerUid":"","country":"","gameId":"","uid":"",)"
              R"("writeDiamondBackToMobile":0,"writeScoreBackToMobile":0,"stars":9})");
    EXPECT_EQ(ToJson(ChallengeUpdateDTO{"g", "u", "l", 2, 30, 4}),
              R"({"gameId":"g","uid":"u","longPlayerUid":"l","level":2,"levelScore":30,"levelLostLife":4})");
    // The byte 0xFF never occurs in UTF-8, so the writer puts the replacement character in its
    // place.
    EXPECT_THAT(ToJson(PlayerDTO{.name = "a\xff"}), HasSubstr("a\uFFFD"));

    Challenge challenge{.status = Challenge::ChallengeStatus::END, .diamond = -1};
    // Slots count from 1: what is set on slot 6 appears under the "level6" keys.
    challenge.slot(6) = {30, 2};
    challenge.result(6, Challenge::Side::P2) = {Challenge::ChallengeLevelStatus::DONE, 70, 8};
    EXPECT_THAT(ToJson(challenge),
                HasSubstr(R"("now":"","status":8,"diamond":-1,"player1FirstDiamondBid":0,"level1":0,)"));
    EXPECT_THAT(
        ToJson(challenge),
        EndsWith(R"("level6":30,"level6Difficulty":2,"level6P1Status":0,"level6P1Score":0,"level6P1LostLife":0,)"
                 R"("level6P2Status":1,"level6P2Score":70,"level6P2LostLife":8})"));
    EXPECT_EQ(FromJson<Challenge>(ToJson(challenge)), challenge);
}

TEST(Wire, MissingAndUnknownKeysAreHarmless) {
    // A reader that recursed once per bracket could exhaust its stack on this unknown value.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    EXPECT_EQ(FromJson<PlayerDTO>(R"({"level":3,"name":null,"extra":)" + deep + "}"), PlayerDTO{.level = 3});
}

TEST(Wire, UnsoundTextIsNoRecord) {
    // Some of these fail by type or syntax, others by range: 2147483648 is one past a 32-bit int,
    // while 2000000000 fits one and is still refused as a score.
    for (const std::string& text : std::vector<std::string>{
             "", "7", "null", "[]", R"({"id":"7"})", R"({"uid":7})", R"({"id":1.5})", R"({"id":2147483648})",
             R"({"id":18446744073709551615})", R"({"id":1e999})", "{\"uid\":\"\xc3\x28\"}", R"({"status":9})",
             R"({"diamond":1001})", R"({"level3":31})", R"({"level3Difficulty":-1})", R"({"level1P2Score":2000000000})",
             R"({"level1P1LostLife":-1})", std::string(200'000, '[')}) {
        EXPECT_FALSE(FromJson<Challenge>(text)) << text.substr(0, 40);
        EXPECT_TRUE(FromJsonArray<RootChallenge>("[" + text + "]").challenges.empty()) << text.substr(0, 40);
    }
    // A bad price inside a nested deal drops the pack around it too.
    EXPECT_TRUE(FromJsonArray<RootDealPackDTO>(R"([{"deals":[{"price":-5}]}])").dealPackDTOs.empty());
}

TEST(Wire, AnAbsurdlyLongListIsUnreadable) {
    const auto playersRead = [](int count) {
        std::string list = "[{}";
        while (--count > 0) list += ",{}";
        return FromJsonArray<RootPlayerDTO>(list + "]").playerDTOs.size();
    };
    EXPECT_EQ(playersRead(250), 250);
    // A list over the limit is refused whole, not cut short.
    EXPECT_EQ(playersRead(20'000), 0);
}

TEST(Wire, TheDeviceEndTimeIsTheServersRemainingTimeOnTheDevicesClock) {
    const WireTime deviceNow{1000h};
    // The times are milliseconds: 90000 - 30000 leaves 60000, one minute, which is added to the
    // device's clock.
    Challenge challenge{.endedAt = "90000", .now = "30000"};
    challenge.SetDeviceEndTime(deviceNow);
    EXPECT_EQ(challenge.deviceEndedAtDate, deviceNow + 1min);

    for (const char* time : {"", "soon", "12x", "-1", "9223372036854775807", "99999999999999999999"}) {
        challenge.endedAt = time;
        // An end time was set above, so a text that cannot be used must also clear the old one.
        challenge.SetDeviceEndTime(deviceNow);
        EXPECT_FALSE(challenge.deviceEndedAtDate) << time;
        EXPECT_FALSE(DealPackDTO{.endValue = time}.end()) << time;
    }
}

}  // namespace
}  // namespace Garvek
