#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace Engine {

/// A component's action that content has bound to a control:
/// `{target: Sounds, action: btnFX.ClickSound}`, with an `argument` for an action that takes a text.
struct Action {
    Ref<Component> target;
    const FieldTable::Action* action = nullptr;
    std::string argument;

    void Invoke() const;
};

template <>
struct Codec<Action> {
    static void Read(Action& value, const Node& node, const ReadContext& context);
    static void Copy(const Action& from, Action& to, const CopyMap& map);
};

}  // namespace Engine
