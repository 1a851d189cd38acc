/*
 * Estimates how well a set of towers holds against a forecast and condenses that into one risk
 * figure. Slowing is worked out first, as the pace at each point of each lane; exposure then turns
 * covered points into time under fire, and the damage to each threat adds up from it. An instance
 * keeps only a pointer to its forecast, which must outlive it, and trying other towers means
 * building a new instance.
 */
#include "playtest/Defence.h"

namespace Garvek {
namespace {

/// The length of lane in the weapon's range, with slow stretches counting for more.
float Exposure(const Weapon& weapon, const Lane& lane, const std::vector<float>& paces) {
    // A covered point adds 0.5 at full speed and 1 at pace 0.5, as creeps stay there twice as
    // long.
    float exposure = 0;
    for (std::size_t i = 0; weapon.Reaches(lane) && i < lane.points.size(); ++i)
        if (weapon.Covers(lane.points[i])) exposure += Lane::spacing / paces[i];
    return exposure;
}

}  // namespace

Defence::Defence(const Forecast& forecast, std::vector<Weapon> weapons)
    : forecast_(&forecast), weapons_(std::move(weapons)), damage_(forecast.threats.size()) {
    // The paces must stand first: AddFire loops over paces_ and would add nothing while it is
    // empty.
    for (const Lane& lane : forecast.lanes) paces_.push_back(PacesOn(lane));
    for (const Weapon& weapon : weapons_) AddFire(weapon, damage_);
}

std::vector<float> Defence::PacesOn(const Lane& lane) const {
    std::vector paces(lane.points.size(), 1.f);
    // Slows do not add up: paces of 0.7 and 0.5 on one point leave 0.5.
    for (const Weapon& weapon : weapons_)
        for (std::size_t i = 0; weapon.Slows(lane) && i < paces.size(); ++i)
            if (weapon.Covers(lane.points[i])) paces[i] = std::min(paces[i], weapon.pace);
    return paces;
}

void Defence::AddFire(const Weapon& weapon, std::vector<float>& damage) const {
    for (std::size_t lane = 0; lane < paces_.size(); ++lane) {
        const float exposure = Exposure(weapon, forecast_->lanes[lane], paces_[lane]);
        for (std::size_t t = 0; exposure > 0 && t < damage.size(); ++t)
            if (const auto& threat = forecast_->threats[t]; threat.lane == lane)
                damage[t] += weapon.DamageTo(threat, exposure);
    }
}

float Defence::RiskOf(const std::vector<float>& damage, float stretch) const {
    float risk = 0;
    for (std::size_t t = 0; t < damage.size(); ++t) {
        const Forecast::Threat& threat = forecast_->threats[t];
        const float margin = damage[t] * (forecast_->lanes[threat.lane].flying ? 1 : stretch) / threat.health;
        // The fourth power lets the weakest margin rule: for a single threat of weight 1, margin
        // 0.5 gives 1 and margin 1.5 gives 1/16, which are returned as -1 and -2. The 0.5 keeps
        // the divisor above zero when no damage is done.
        const float squared = (margin + 0.5f) * (margin + 0.5f);
        risk += threat.weight / (squared * squared);
    }
    // Back on the scale of damage, or the first cheap tower would always seem to do the most for its price.
    return risk > 0 ? -std::pow(risk, -0.25f) : 0;
}

float Defence::RiskWithFireOf(const Weapon& weapon) const {
    std::vector<float> damage = damage_;
    AddFire(weapon, damage);
    return RiskOf(damage, 1);
}

Defence Defence::With(const Weapon& weapon) const {
    std::vector<Weapon> weapons = weapons_;
    weapons.push_back(weapon);
    return {*forecast_, std::move(weapons)};
}

Defence Defence::Replacing(std::size_t index, const Weapon& weapon) const {
    std::vector<Weapon> weapons = weapons_;
    weapons[index] = weapon;
    return {*forecast_, std::move(weapons)};
}

float Defence::DamageOn(const Lane& lane, const Forecast::Threat& threat) const {
    const std::vector<float> paces = PacesOn(lane);
    float damage = 0;
    for (const Weapon& weapon : weapons_)
        if (const float exposure = Exposure(weapon, lane, paces); exposure > 0)
            damage += weapon.DamageTo(threat, exposure);
    return damage;
}

}  // namespace Garvek
