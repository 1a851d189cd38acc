/*
 * Ties the keys of a region's description to its fields, and picks the terrace that belongs to a
 * tier. The types nest: a Region holds Terraces, and a Terrace holds the Bands of its wall.
 */
#include "level/reader/Region.h"

namespace Garvek {

void Terrace::Band::Describe(Fields<Band>& fields) {
    fields.Add("out", &Band::out).Add("down", &Band::down).Add("color", &Band::color).Add("glow", &Band::glow);
}

void Terrace::Describe(Fields<Terrace>& fields) {
    fields.Add("height", &Terrace::height).Add("color", &Terrace::color).Add("patches", &Terrace::patches);
    fields.Add("shade", &Terrace::shade).Add("inset", &Terrace::inset).Add("rough", &Terrace::rough);
    fields.Add("bumps", &Terrace::bumps).Add("wall", &Terrace::wall);
}

void Region::Describe(Fields<Region>& fields) {
    fields.Add("legend", &Region::legend).Add("wilds", &Region::wilds).Add("objects", &Region::objects);
    fields.Add("waterHeight", &Region::waterHeight).Add("rounding", &Region::rounding).Add("planned", &Region::planned);
    fields.Add("road", &Region::road).Add("land", &Region::land).Add("hill", &Region::hill).Add("peak", &Region::peak);
}

// The chain ends in `road`, so a tier not named before it gets the road's terrace. HeightOf
// therefore deals with water before it asks here.
const Terrace& Region::TerraceOf(Tier tier) const {
    return tier == Tier::Peak ? peak : tier == Tier::Hill ? hill : tier == Tier::Land ? land : road;
}

}  // namespace Garvek
