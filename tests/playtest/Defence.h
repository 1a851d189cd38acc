#pragma once

#include <vector>

#include "playtest/Weapon.h"

namespace Garvek {

/// The player's estimate of how some towers will fare against a forecast.
class Defence {
public:
    Defence(const Forecast& forecast, std::vector<Weapon> weapons);

    /// Falls as the towers get the better of the threats, and is ruled by those that they are weakest against.
    /// `stretch` is a factor on the time that walkers spend under fire.
    float Risk(float stretch = 1) const { return RiskOf(damage_, stretch); }
    /// A quick figure that counts only the damage of one more weapon, and not how it slows creeps for the others.
    float RiskWithFireOf(const Weapon& weapon) const;

    Defence With(const Weapon& weapon) const;
    Defence Replacing(std::size_t index, const Weapon& weapon) const;

    /// To one creep of the threat, on a lane that need not be of the forecast.
    float DamageOn(const Lane& lane, const Forecast::Threat& threat) const;

private:
    void AddFire(const Weapon& weapon, std::vector<float>& damage) const;
    float RiskOf(const std::vector<float>& damage, float stretch) const;
    std::vector<float> PacesOn(const Lane& lane) const;

    const Forecast* forecast_;
    std::vector<Weapon> weapons_;
    std::vector<std::vector<float>> paces_;  ///< the share of their speed that creeps keep, by lane and point
    std::vector<float> damage_;              ///< to one creep of each threat
};

}  // namespace Garvek
