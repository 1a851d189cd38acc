#pragma once

#include <string>

#include "engine/widgets/Graphic.h"

namespace Engine {

/// UTF-8 text.
class Label : public Graphic {
public:
    static void Describe(Fields<Label>& fields);

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void SetNumber(int number) { SetText(std::to_string(number)); }

private:
    std::string text_;
};

}  // namespace Engine
