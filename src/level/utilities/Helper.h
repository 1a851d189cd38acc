#pragma once

#include <string>

namespace Garvek {

class Helper {
public:
    /// Capital letters and digits.
    static std::string RandomAlphaNumeric(int length);
};

}  // namespace Garvek
