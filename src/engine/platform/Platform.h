#pragma once

namespace Engine {

/// The machine that the game runs on: a real window, or a test's stand-in. One exists at a time, and while it does
/// `Input`, `Screen`, `Saved`, `Calendar`, `Desktop` and `Notifier` speak of it.
class Platform {
public:
    virtual ~Platform();

    /// Takes in the frame's input, and advances requests, sounds and notifications.
    virtual void BeginFrame(double realSeconds) = 0;

    /// Whether this frame is to be drawn. Once it has answered yes, a GL context is current for good.
    virtual bool WantsPicture() = 0;
    /// Called when the frame has been drawn.
    virtual void Present() = 0;
};

/// Lets content name the components of this folder and of audio/.
void RegisterPlatformComponents();

}  // namespace Engine
