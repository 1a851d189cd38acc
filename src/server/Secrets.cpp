/*
 * Draws random ids, and hashes and compares secrets, with libsodium, which InitSodium sets up
 * before it is used.
 */
#include "server/Secrets.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <sodium.h>

namespace Backend {
namespace {

using Bytes = std::array<unsigned char, 16>;

void InitSodium() {
    // sodium_init runs once here, and a failure is remembered and thrown again on each later call.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("the system has no source of random numbers");
}

Bytes Digest(std::string_view text) {
    InitSodium();
    Bytes digest;
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    return digest;
}

std::string Hex(const Bytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace

std::string RandomId() {
    InitSodium();
    Bytes bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

std::string HashOf(std::string_view secret) { return Hex(Digest(secret)); }

bool SecretsMatch(std::string_view a, std::string_view b) {
    // The digests have equal length, as sodium_memcmp needs, whatever the lengths of a and b.
    return sodium_memcmp(Digest(a).data(), Digest(b).data(), sizeof(Bytes)) == 0;
}

}  // namespace Backend
