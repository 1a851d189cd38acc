/*
 * Keeps the backend's deal packs as the raw JSON text of the last accepted reply. Fetch replaces
 * that text only if the whole reply passes the check, and Running parses it afresh on each call
 * and filters it by the time left.
 */
#include "frontend/shop/DealPacks.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/Calendar.h"
#include "engine/platform/Store.h"
#include "level/utilities/CoroutineManager.h"
#include "online/ZorvaneServer.h"
#include "online/wire/Json.h"

namespace Garvek::DealPacks {

using namespace std::chrono_literals;

namespace {

constexpr auto savedKey = "dealsJson";

// The text form is parsed only when the pack has no ready end, and the result may still be empty.
auto EndOf(const DealPackDTO& pack) { return pack.end() ? pack.end() : Calendar::Parse(pack.endValue); }

/// Whether a reply is a list of packs that each end: anything else, such as an error object, would replace the packs
/// that are kept.
bool IsDealList(const std::string& reply) {
    const auto root = TryFromJsonArray<RootDealPackDTO>(reply);
    // An empty list passes, because all_of holds for no elements, and so it replaces the saved
    // packs.
    return root &&
           std::ranges::all_of(root->dealPackDTOs, [](const DealPackDTO& pack) { return EndOf(pack).has_value(); });
}

}  // namespace

void Fetch(std::function<void()> onSaved) {
    // The callback is captured by value, since the reply can arrive after Fetch has returned.
    CoroutineManager::GetOrCreate().StartRoutine(ZorvaneServer::GetDealsJson([onSaved](const std::string& reply) {
        if (!IsDealList(reply)) return;
        Saved().SetString(savedKey, reply);
        if (onSaved) onSaved();
    }));
}

std::vector<DealPackDTO> Running() {
    auto packs = FromJsonArray<RootDealPackDTO>(Saved().GetString(savedKey)).dealPackDTOs;
    // A pack whose end cannot be read has 0ms left, so it is dropped here as well.
    std::erase_if(packs, [](const DealPackDTO& pack) { return TimeLeft(pack) <= 0ms; });
    return packs;
}

std::chrono::milliseconds TimeLeft(const DealPackDTO& pack) {
    const auto end = EndOf(pack);
    return end ? *end - Calendar::Now() : 0ms;
}

std::string FormatCountdown(std::chrono::milliseconds remaining) {
    // The extra minute does the rounding up: 1h 59min 30s becomes 2h 0min 30s and shows as "2h
    // 0min", and 59min 30s already shows as "1h 0min".
    const auto shifted = remaining + 1min;
    if (shifted >= 24h) return fmt::format("{0}d {1}h {2}min", shifted / 24h, shifted / 1h % 24, shifted / 1min % 60);
    if (shifted >= 1h) return fmt::format("{0}h {1}min", shifted / 1h, shifted / 1min % 60);
    // Seconds are shown from here on, so the unshifted time is used: 90s gives "1min 30sec".
    if (remaining >= 1min) return fmt::format("{0}min {1}sec", remaining / 1min, remaining / 1s % 60);
    return fmt::format("{0}sec", remaining / 1s);
}

}  // namespace Garvek::DealPacks
