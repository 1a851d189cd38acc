#pragma once

#include <map>
#include <string>
#include <vector>

#include "level/reader/CellKind.h"

namespace Garvek {

/// How the ground of one tier looks: a top, and a wall down to the tier below.
struct Terrace {
    /// One band of the wall.
    struct Band {
        float out = 0;   ///< how far its foot stands out from the top's edge
        float down = 1;  ///< how far down its foot is, as a share of the wall's height
        Color color;
        float glow = 0;

        static void Describe(Fields<Band>& fields);
    };

    float height = 0;
    Color color, patches;  ///< the top drifts between the two
    Color shade;           ///< the top's colour at the foot of a higher tier
    float inset = 0;       ///< how far the edge lies inside its cells
    float rough = 0;       ///< how far the edge and the wall wander
    float bumps = 0;       ///< how far the top rises; several times that beyond the map
    std::vector<Band> wall;

    static void Describe(Fields<Terrace>& fields);
};

/// The look of a family of levels: regions/`name`.yaml laid over regions/Common.yaml.
struct Region {
    std::map<std::string, CellKind> legend;
    std::string wilds;  ///< the characters strewn beyond the map, from the emptiest land to the highest
    float waterHeight = -0.2f;
    float rounding = 0.2f;  ///< of the terraces' corners
    bool planned = false;   ///< beyond the map, water and embankments run on straight, as roads do
    Terrace road, land, hill, peak;
    std::map<std::string, Node> objects;  ///< light, sky, water, weather and music, by name

    static void Describe(Fields<Region>& fields);

    /// `Tier::Water` has none.
    const Terrace& TerraceOf(Tier tier) const;
    float HeightOf(Tier tier) const { return tier == Tier::Water ? waterHeight : TerraceOf(tier).height; }
};

}  // namespace Garvek
