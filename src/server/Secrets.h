#pragma once

#include <string>
#include <string_view>

namespace Backend {

/// 128 unguessable bits, in hexadecimal.
std::string RandomId();

/// What is stored in place of a random id. Its randomness leaves nothing for a salt or a slow hash to add.
std::string HashOf(std::string_view secret);

/// Compares in a time that says nothing about where the two differ.
bool SecretsMatch(std::string_view a, std::string_view b);

}  // namespace Backend
