#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "online/wire/WireTime.h"

namespace Garvek {

/// A match between two players over six level slots, for a stake in diamonds.
struct Challenge {
    enum class ChallengeStatus { NEW, CREATING, WAITING, RUNNING, REFUSE, CANCEL, SURRENDER, EXPIRED, END };
    enum class ChallengeLevelStatus { NEW, DONE };
    enum class ChallengeRewardStatus { OPEN, REWARED };
    /// P1 is the inviter, P2 the invitee.
    enum class Side { P1, P2 };
    /// How records name one player: by the long id that the backend gave the player's device, which a challenge being
    /// composed holds for its inviter, or by the public id, which the backend's records hold for either side.
    struct PlayerIds {
        std::string_view longId;
        std::string_view publicId;
    };

    /// What one player made of one slot.
    struct Result {
        ChallengeLevelStatus status = ChallengeLevelStatus::NEW;
        int score = 0;
        int lostLife = 0;

        bool done() const { return status == ChallengeLevelStatus::DONE; }
        bool operator==(const Result&) const = default;
    };

    struct Slot {
        /// The level id; 0 while none is chosen.
        int level = 0;
        int difficulty = 0;
        std::array<Result, 2> results;

        bool operator==(const Slot&) const = default;
    };

    static constexpr int slotCount = 6;
    static constexpr int maxLevel = 30;
    static constexpr int maxDifficulty = 3;
    static constexpr int maxStake = 1000;
    /// Small enough for six scores to be added without overflow.
    static constexpr int maxSlotScore = 100'000'000;
    /// The life each player has for all slots together.
    static constexpr int lifeTotal = 100;
    /// The level a player must have reached to be challenged.
    static constexpr int minOpponentLevel = 6;

    int id = 0;
    std::string gameId;
    std::string uid;
    std::string player1Uid;
    std::string player1Name;
    std::string player2Uid;
    std::string player2Name;
    std::string playerWonUid;
    ChallengeRewardStatus challengeRewardStatus = ChallengeRewardStatus::OPEN;
    std::string createdAt;
    std::string updatedAt;
    std::string startedAt;
    std::string endedAt;
    /// The end on this device's clock, which may differ from the server's. It does not travel.
    std::optional<WireTime> deviceEndedAtDate;
    std::string now;
    ChallengeStatus status = ChallengeStatus::NEW;
    /// The stake; like the first bid, -1 while not chosen.
    int diamond = 0;
    int player1FirstDiamondBid = 0;
    std::array<Slot, slotCount> slots;

    static constexpr bool IsSlot(int number) { return number >= 1 && number <= slotCount; }
    /// Whether a text has the form of the uids that the backend gives challenges: 32 lower-case hexadecimal digits.
    static bool IsUid(std::string_view text);
    /// The player's side, when this is one of that player's challenges as the backend records them: under a uid of
    /// its form, both sides named, one of them the player. Nothing for any other record: a look-alike could pay out,
    /// or mark invitations as seen, on behalf of no challenge at all.
    std::optional<Side> SideOf(const PlayerIds& player) const;
    /// The side that chooses the level of a slot.
    static constexpr Side OwnerOf(int number) { return number % 2 == 0 ? Side::P1 : Side::P2; }

    /// Slots are numbered from 1.
    Slot& slot(int number) { return slots.at(number - 1); }
    const Slot& slot(int number) const { return slots.at(number - 1); }
    Result& result(int number, Side side) { return slot(number).results[static_cast<int>(side)]; }
    const Result& result(int number, Side side) const { return slot(number).results[static_cast<int>(side)]; }

    int ScoreTotal(Side side) const;
    int LostLifeTotal(Side side) const;
    /// Whether all three slots of that side hold a level.
    bool HasChosenLevels(Side side) const;
    /// Whether the invitee is chosen. The backend lets a name be empty, but every player it lists has an id.
    bool HasOpponent() const { return !player2Uid.empty(); }

    std::optional<WireTime> endedAtDate() const { return ParseEpochTime(endedAt); }
    std::optional<WireTime> nowDate() const { return ParseEpochTime(now); }
    /// Sets `deviceEndedAtDate` from the time the server says is left; to nothing if its times are unreadable.
    void SetDeviceEndTime(WireTime deviceNow);

    bool operator==(const Challenge&) const = default;
};

}  // namespace Garvek
