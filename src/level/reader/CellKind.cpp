/*
 * Lists the fields of Scenery and CellKind by name for the description system; a field added to
 * either struct needs its own entry here to be included.
 */
#include "level/reader/CellKind.h"

namespace Garvek {

void Scenery::Describe(Fields<Scenery>& fields) {
    fields.Add("models", &Scenery::models).Add("count", &Scenery::count).Add("spread", &Scenery::spread);
    fields.Add("scale", &Scenery::scale).Add("turn", &Scenery::turn).Add("yaw", &Scenery::yaw);
    fields.Add("offset", &Scenery::offset);
}

void CellKind::Describe(Fields<CellKind>& fields) {
    fields.Add("tier", &CellKind::tier).Add("use", &CellKind::use).Add("scenery", &CellKind::scenery);
    fields.Add("light", &CellKind::light).Add("object", &CellKind::object).Add("platform", &CellKind::platform);
}

}  // namespace Garvek
