#include "playtest/Defence.h"

namespace Garvek {

Defence::Defence(const Forecast& forecast, std::vector<Weapon> weapons)
    : forecast_(&forecast), weapons_(std::move(weapons)), damage_(forecast.threats.size()) {
    for (const Lane& lane : forecast.lanes) {
        std::vector<float>& paces = paces_.emplace_back(lane.points.size(), 1.f);
        for (const Weapon& weapon : weapons_)
            for (std::size_t i = 0; weapon.pace < 1 && weapon.Reaches(lane) && i < paces.size(); ++i)
                if (weapon.Covers(lane.points[i])) paces[i] = std::min(paces[i], weapon.pace);
    }
    for (const Weapon& weapon : weapons_) AddFire(weapon, damage_);
}

void Defence::AddFire(const Weapon& weapon, std::vector<float>& damage) const {
    for (std::size_t l = 0; l < paces_.size(); ++l) {
        const Lane& lane = forecast_->lanes[l];
        float exposure = 0;
        for (std::size_t i = 0; weapon.Reaches(lane) && i < lane.points.size(); ++i)
            if (weapon.Covers(lane.points[i])) exposure += Lane::spacing / paces_[l][i];
        for (std::size_t t = 0; exposure > 0 && t < damage.size(); ++t)
            if (const auto& threat = forecast_->threats[t]; threat.lane == l)
                damage[t] += weapon.DamageTo(threat, exposure);
    }
}

float Defence::RiskOf(const std::vector<float>& damage, float stretch) const {
    float risk = 0;
    for (std::size_t t = 0; t < damage.size(); ++t) {
        const Forecast::Threat& threat = forecast_->threats[t];
        const float margin = damage[t] * (forecast_->lanes[threat.lane].flying ? 1 : stretch) / threat.health;
        risk += threat.weight / ((margin + 0.5f) * (margin + 0.5f));
    }
    return risk;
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

float Defence::FireOn(const Lane& lane) const {
    float fire = 0;
    for (const Weapon& weapon : weapons_)
        for (const Vec2 point : lane.points)
            if (weapon.Reaches(lane) && weapon.Covers(point)) fire += weapon.damage / weapon.cooldown;
    return fire;
}

float Defence::FireLeftOn(const Lane& rest) const {
    float most = 0;
    for (const Lane& lane : forecast_->lanes)
        if (lane.flying == rest.flying) most = std::max(most, FireOn(lane));
    return most > 0 ? FireOn(rest) / most : 0;
}

}  // namespace Garvek
