#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

/// One line that the player edits.
class TextInput : public Component {
public:
    Event<const std::string&> onValueChanged;

    static void Describe(Fields<TextInput>& fields);

    const std::string& text() const { return text_; }
    void SetText(std::string text);

private:
    std::string text_;
};

}  // namespace Engine
