/*
 * Turns the wire records into JSON text and back. Each `Describe` hands a record's keys, fields
 * and number ranges to a visitor; `Write` and `Read` both pass such a visitor and recurse through
 * nested records and lists, so a key added to a `Describe` is at once written and read. One bad
 * value makes the whole text unreadable, while a missing or null key leaves its field as it was.
 * Lists arrive as bare arrays and are read into the one vector of a `Root` wrapper.
 */
#include "online/wire/Json.h"

#include <algorithm>
#include <concepts>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Garvek {
namespace {

/// The values a number may have when it is read.
struct Range {
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
};

// Needs enumerators that count up from 0 without gaps, and the last of them as argument:
// `UpTo(REWARED)` gives 0..1. An enumerator added behind that one is refused on reading until the
// call names it.
template <class Enum>
constexpr Range UpTo(Enum last) {
    return {0, static_cast<int>(last)};
}

// The lower bound lets a stake that is not chosen yet, -1, be read back.
constexpr Range stakeRange{-1, Challenge::maxStake};
constexpr Range slotScoreRange{0, Challenge::maxSlotScore};
constexpr Range lostLifeRange{0, Challenge::lifeTotal};
constexpr Range dealRange{0, 1'000'000};
/// Each element becomes a record and a tile, so a reply of millions of "{}" would exhaust the memory.
constexpr std::size_t longestList = 10'000;

// Matches a record whether const, as `Write` passes it, or mutable, as `Read` does, so that one
// `Describe` serves both.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// Enums travel as their numbers. A field of another arithmetic type, such as bool, matches no
// branch of `Write` or `Read` and does not compile.
template <class T>
concept Number = std::same_as<T, int> || std::is_enum_v<T>;

// Each record lists its keys once, in wire order, for both the reader and the writer.

void Describe(Is<PlayerDTO> auto& player, auto&& field) {
    field("score", player.score);
    field("level", player.level);
    field("diamond", player.diamond);
    field("name", player.name);
    field("playerUid", player.playerUid);
    field("country", player.country);
    field("gameId", player.gameId);
    field("uid", player.uid);
    field("writeDiamondBackToMobile", player.writeDiamondBackToMobile);
    field("writeScoreBackToMobile", player.writeScoreBackToMobile);
    field("stars", player.stars);
}

void Describe(Is<ItemDTO> auto& item, auto&& field) {
    field("name", item.name);
    field("qty", item.qty, dealRange);
    field("save", item.save);
}

void Describe(Is<DealDTO> auto& deal, auto&& field) {
    field("name", deal.name);
    field("price", deal.price, dealRange);
    field("save", deal.save);
    field("items", deal.items);
}

void Describe(Is<DealPackDTO> auto& pack, auto&& field) {
    field("name", pack.name);
    field("startValue", pack.startValue);
    field("endValue", pack.endValue);
    field("deals", pack.deals);
}

void Describe(Is<Video> auto& video, auto&& field) {
    field("id", video.id);
    field("priority", video.priority);
    field("gameId", video.gameId);
    field("title", video.title);
    field("description", video.description);
    field("imageUrl", video.imageUrl);
    field("videoUrl", video.videoUrl);
    field("createdAt", video.createdAt);
    field("updatedAt", video.updatedAt);
}

// For the key "level2" the keys run level2, level2Difficulty, level2P1Status, level2P1Score,
// level2P1LostLife, and then the same three for P2. The order of `results` decides which player a
// key belongs to.
void DescribeSlot(Is<Challenge::Slot> auto& slot, const std::string& key, auto& field) {
    field(key, slot.level, Range{0, Challenge::maxLevel});
    field(key + "Difficulty", slot.difficulty, Range{0, Challenge::maxDifficulty});
    for (int side = 0; auto& result : slot.results) {
        const std::string sideKey = fmt::format("{}P{}", key, ++side);
        field(sideKey + "Status", result.status, UpTo(Challenge::ChallengeLevelStatus::DONE));
        field(sideKey + "Score", result.score, slotScoreRange);
        field(sideKey + "LostLife", result.lostLife, lostLifeRange);
    }
}

void Describe(Is<Challenge> auto& challenge, auto&& field) {
    field("id", challenge.id);
    field("gameId", challenge.gameId);
    field("uid", challenge.uid);
    field("player1Uid", challenge.player1Uid);
    field("player1Name", challenge.player1Name);
    field("player2Uid", challenge.player2Uid);
    field("player2Name", challenge.player2Name);
    field("playerWonUid", challenge.playerWonUid);
    field("challengeRewardStatus", challenge.challengeRewardStatus, UpTo(Challenge::ChallengeRewardStatus::REWARED));
    field("createdAt", challenge.createdAt);
    field("updatedAt", challenge.updatedAt);
    field("startedAt", challenge.startedAt);
    field("endedAt", challenge.endedAt);
    field("now", challenge.now);
    field("status", challenge.status, UpTo(Challenge::ChallengeStatus::END));
    field("diamond", challenge.diamond, stakeRange);
    field("player1FirstDiamondBid", challenge.player1FirstDiamondBid, stakeRange);
    // The number is raised before use, so the first slot is "level1", in step with
    // `Challenge::slot`.
    for (int number = 0; auto& slot : challenge.slots) DescribeSlot(slot, fmt::format("level{}", ++number), field);
}

void Describe(Is<ChallengeUpdateDTO> auto& update, auto&& field) {
    field("gameId", update.gameId);
    field("uid", update.uid);
    field("longPlayerUid", update.longPlayerUid);
    field("level", update.level);
    field("levelScore", update.levelScore, slotScoreRange);
    field("levelLostLife", update.levelLostLife, lostLifeRange);
}

// Each wrapper must list exactly one key, because `TryFromJsonArray` reads the same array into
// every field that is listed here.
void Describe(RootPlayerDTO& root, auto&& field) { field("playerDTOs", root.playerDTOs); }
void Describe(RootChallenge& root, auto&& field) { field("challenges", root.challenges); }
void Describe(RootDealPackDTO& root, auto&& field) { field("dealPackDTOs", root.dealPackDTOs); }
void Describe(RootVideo& root, auto&& field) { field("videos", root.videos); }

// The string branch has to come before the range branch, since a string is a range of characters
// too. The ordered JSON type keeps the keys in the order in which `Describe` lists them.
template <class T>
nlohmann::ordered_json Write(const T& value) {
    if constexpr (Number<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::ranges::range<T>) {
        auto array = nlohmann::ordered_json::array();
        for (const auto& element : value) array.push_back(Write(element));
        return array;
    } else {
        auto object = nlohmann::ordered_json::object();
        // The range is ignored here: a number outside it is written all the same, and `Read` would
        // then refuse the text.
        Describe(value, [&](const std::string& key, const auto& field, Range = {}) { object[key] = Write(field); });
        return object;
    }
}

bool IsWholeNumberIn(const nlohmann::json& json, Range range) {
    // Compared as doubles, which hold every int exactly and cannot wrap round as 64-bit values can.
    return json.is_number_integer() && json.get<double>() >= range.min && json.get<double>() <= range.max;
}

// After a failure `value` may be partly filled, so callers must discard it.
template <class T>
bool Read(const nlohmann::json& json, T& value, Range range = {}) {
    if constexpr (Number<T>) {
        if (!IsWholeNumberIn(json, range)) return false;
        value = static_cast<T>(json.get<int>());
        return true;
    } else if constexpr (std::same_as<T, std::string>) {
        if (json.is_string()) json.get_to(value);
        return json.is_string();
    } else if constexpr (std::ranges::range<T>) {
        // Elements are appended, so the vector has to be empty beforehand. The length is tested
        // before the first element is made. A null element fails the list, although a null key
        // within a record is merely skipped.
        const auto append = [&](const nlohmann::json& element) { return Read(element, value.emplace_back()); };
        return json.is_array() && json.size() <= longestList && std::all_of(json.begin(), json.end(), append);
    } else {
        bool valid = json.is_object();
        Describe(value, [&](const std::string& key, auto& field, Range fieldRange = {}) {
            const auto entry = json.find(key);
            // Testing `valid` first keeps a good field from hiding an earlier bad one. `find` on
            // something that is no object gives the end, so the walk is harmless then.
            if (valid && entry != json.end() && !entry->is_null()) valid = Read(*entry, field, fieldRange);
        });
        return valid;
    }
}

}  // namespace

template <class Record>
std::string ToJson(const Record& record) {
    // Compact, on one line, with non-ASCII characters left unescaped. The library's default
    // handler would throw on a name that is not valid UTF-8.
    return Write(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

template <class Record>
std::optional<Record> FromJson(std::string_view text, Record record) {
    // The library parses and frees without recursion, and the tree is never copied, so depth cannot overflow the stack.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Text that does not parse becomes a discarded value, which is no object, so `Read` refuses it
    // as well. `record` is a copy, so the caller's start values survive a failure.
    if (!Read(json, record)) return std::nullopt;
    return record;
}

template <class Root>
std::optional<Root> TryFromJsonArray(std::string_view reply) {
    // As if wrapped under the wrapper's one key, but a reply such as `null` or `[],"x":0` is no list.
    const auto json = nlohmann::json::parse(reply, nullptr, /*allow_exceptions=*/false);
    Root root;
    bool valid = json.is_array();
    // The key goes unused: the top-level array itself is read into the wrapper's list.
    Describe(root, [&](std::string_view, auto& list) { valid = valid && Read(json, list); });
    if (!valid) return std::nullopt;
    return root;
}

template <class Root>
Root FromJsonArray(std::string_view reply) {
    return TryFromJsonArray<Root>(reply).value_or(Root{});
}

// A missing `playerUid` stays empty, so that key is in effect required, and one entry without it
// rejects the whole list. The reply `[]` passes and gives an empty vector, not nothing.
std::optional<std::vector<PlayerDTO>> ReadPlayerList(std::string_view reply) {
    auto root = TryFromJsonArray<RootPlayerDTO>(reply);
    const auto isNamed = [](const PlayerDTO& player) { return !player.playerUid.empty(); };
    if (!root || !std::ranges::all_of(root->playerDTOs, isNamed)) return std::nullopt;
    return std::move(root->playerDTOs);
}

// The templates are defined in this source file, so other sources can link only against the types
// named here. A new record needs its own line for each function that is to take it.
template std::string ToJson(const PlayerDTO&);
template std::string ToJson(const Challenge&);
template std::string ToJson(const ChallengeUpdateDTO&);
template std::string ToJson(const std::vector<PlayerDTO>&);
template std::string ToJson(const std::vector<Challenge>&);
template std::string ToJson(const std::vector<DealPackDTO>&);
template std::string ToJson(const std::vector<Video>&);

template std::optional<PlayerDTO> FromJson(std::string_view, PlayerDTO);
template std::optional<Challenge> FromJson(std::string_view, Challenge);
template std::optional<ChallengeUpdateDTO> FromJson(std::string_view, ChallengeUpdateDTO);

template RootPlayerDTO FromJsonArray(std::string_view);
template RootChallenge FromJsonArray(std::string_view);
template RootDealPackDTO FromJsonArray(std::string_view);
template RootVideo FromJsonArray(std::string_view);

template std::optional<RootPlayerDTO> TryFromJsonArray(std::string_view);
template std::optional<RootChallenge> TryFromJsonArray(std::string_view);
template std::optional<RootDealPackDTO> TryFromJsonArray(std::string_view);
template std::optional<RootVideo> TryFromJsonArray(std::string_view);

}  // namespace Garvek
