#pragma once

#include "level/Prelude.h"
#include "online/wire/DealPackDTO.h"
#include "online/wire/PlayerDTO.h"

/// Content writes an offer as it travels: `{name: Nuke, price: 25, items: [{name: Nuke, qty: 1}]}`.
template <>
struct Engine::Codec<Garvek::DealDTO> : PlainCodec<Garvek::DealDTO> {
    static void Read(Garvek::DealDTO& deal, const Node& node, const ReadContext& context);
};

namespace Garvek {

/// Carries a player on a scene object.
class PlayerDTOContainer : public Component {
public:
    PlayerDTO playerDTO;
};

/// Carries an offer on a scene object.
class Deal : public Component {
public:
    DealDTO deal;

    static void Describe(Fields<Deal>& fields) { fields.Add("deal", &Deal::deal); }
};

/// Carries a pack of offers on a scene object.
class DealPack : public Component {
public:
    DealPackDTO dealPackDTO;
};

}  // namespace Garvek
