#pragma once

#include "engine/platform/Calendar.h"
#include "level/Prelude.h"
#include "online/wire/Challenge.h"

namespace Garvek {

/// The record behind the list's tile of a running or ended challenge.
class ChallengeItem : public Component {
public:
    /// Empty when the backend's times were unreadable.
    std::optional<DateTime> endsAt;
    Challenge challenge;
};

}  // namespace Garvek
