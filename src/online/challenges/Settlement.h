#pragma once

namespace Engine {
class Component;
}

namespace Garvek {

struct Challenge;

namespace Settlement {

/// Books what a challenge owes the local player, once, and asks the backend on `host` to note it. A saved marker stands
/// in for the backend's note until that is confirmed.
void Settle(const Challenge& challenge, Engine::Component& host);

}  // namespace Settlement
}  // namespace Garvek
