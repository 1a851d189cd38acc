#pragma once

#include <vector>

#include "engine/core/Event.h"

namespace Engine {

/// Records what an event passes, for as long as it lives.
template <class Value>
class Heard : public Referent {
public:
    template <class Argument>
    explicit Heard(Event<Argument>& event) {
        event.Subscribe(this, [this](Argument value) { values.push_back(value); });
    }

    std::vector<Value> values;
};

template <class Argument>
Heard(Event<Argument>&) -> Heard<std::remove_cvref_t<Argument>>;

}  // namespace Engine
