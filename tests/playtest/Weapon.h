#pragma once

#include "playtest/Forecast.h"

namespace Garvek {

class UnitTower;

/// What the player expects of a tower of some level at some place, going by its numbers.
struct Weapon {
    Vec2 place{0};
    Vec2 facing{0, 1};
    float coneCosine = -1;  ///< of half its field of fire
    float range = 0;
    bool hitsGround = true, hitsAir = true;
    bool pulses = false;  ///< it hits everything in range at once

    float damage = 0, cooldown = 1, hit = 1, splash = 0;
    int damageType = 0;
    float burnRate = 0, burnSeconds = 0;
    float pace = 1;  ///< the share of their speed that creeps keep in its range
    bool stuns = false;

    Weapon(const UnitTower& tower, int level, Vec3 position);

    bool Reaches(const Lane& lane) const { return lane.flying ? hitsAir : hitsGround; }
    bool Slows(const Lane& lane) const { return pace < 1 && Reaches(lane) && !(stuns && lane.stunProof); }
    bool Covers(Vec2 point) const {
        const Vec2 way = point - place;
        const float squared = glm::dot(way, way);
        return squared <= range * range &&
               (coneCosine <= -1 || glm::dot(way, facing) >= coneCosine * std::sqrt(squared));
    }

    /// Turns a cone to where it covers the most road.
    void FaceTheRoad(const Forecast& forecast);
    /// In degrees, 0 to 360.
    float yaw() const;

    /// To one creep of the threat, which at full speed would need that long a way to spend as much time in range.
    float DamageTo(const Forecast::Threat& threat, float exposure) const;
};

}  // namespace Garvek
