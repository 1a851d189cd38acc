/*
 * Builds a random code with one draw from the game's generator per character; a length of 0 or
 * less gives an empty string.
 */
#include "level/utilities/Helper.h"

#include <string_view>

#include "engine/core/Random.h"

namespace Garvek {

std::string Helper::RandomAlphaNumeric(int length) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string code;
    for (int i = 0; i < length; ++i)
        code += alphabet[Engine::Random::Game().Range(0, static_cast<int>(alphabet.size()))];
    return code;
}

}  // namespace Garvek
