#pragma once

union SDL_Event;

namespace Engine {

class GlWindow;
class InputQueue;

/// Posts what the system's event means for the game, if anything, in the window's pixels from the bottom left.
void PostAsInput(const SDL_Event& event, const GlWindow& window, InputQueue& input);

}  // namespace Engine
