#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "online/wire/DealPackDTO.h"

/// The backend's deal packs, which are kept in the saved values between fetches.
namespace Garvek::DealPacks {

/// Asks the backend on a host that outlives the scene. A reply is saved before `onSaved` hears of it; a failure
/// changes nothing.
void Fetch(std::function<void()> onSaved = {});

/// The saved packs that have not ended.
std::vector<DealPackDTO> Running();

/// Zero when the pack's end is no date and time.
std::chrono::milliseconds TimeLeft(const DealPackDTO& pack);

/// Minutes are rounded up while the seconds are not shown.
std::string FormatCountdown(std::chrono::milliseconds remaining);

}  // namespace Garvek::DealPacks
