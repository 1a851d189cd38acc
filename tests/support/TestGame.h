#pragma once

#include "app/Game.h"
#include "level/Prelude.h"
#include "support/TestApp.h"

namespace Garvek {

/// The harness with the game's components registered.
class TestGame : public TestApp {
public:
    explicit TestGame(Options options = {}) : TestApp(std::move(options)) { RegisterGame(); }

private:
    void OnRestart() override { RegisterGame(); }
};

}  // namespace Garvek
