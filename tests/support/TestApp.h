#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Notifier.h"
#include "engine/platform/Store.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// The application with no window, on a driven clock and a throw-away store. Input takes the real path.
/// It does not depend on the test framework: what cannot be done throws `std::runtime_error`.
class TestApp {
public:
    struct Options {
        int width = 1366, height = 768;
        std::uint64_t seed = 1;
        double frameSeconds = 0.02;
        /// Content files by path, such as "scenes/Test.yaml". They lie over tests/content/, and that over content/.
        std::map<std::string, std::string> files;
        std::string culture = "en_US", timeZone = "UTC";
        std::string startTime = "2026-03-07T12:00:00Z";  ///< the calendar advances with the frames
    };

    TestApp();
    explicit TestApp(Options options);
    virtual ~TestApp();

    Store& store();
    /// Where the store keeps its files.
    std::filesystem::path dataFolder() const;
    /// Ends the application and starts it again, with no scene, on the same store.
    void Restart();
    /// The same, on the store of another device: empty at first, and as it was left from then on.
    void SwitchToDevice(const std::string& name);

    /// Loads the scene and runs its first frame; throws when it does not load.
    void Open(std::string_view scene);
    /// The same for a scene written in place, as a YAML list of objects.
    void OpenObjects(const std::string& yaml);

    void RunFrames(int count = 1);
    /// Real seconds.
    void Run(double seconds);
    /// False when `done` does not hold within that many real seconds on the driven clock.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10);
    /// The same, letting wall time pass between frames so that a server can answer.
    bool AwaitReply(const std::function<bool()>& done, double seconds = 10);
    void AdvanceCalendar(std::chrono::seconds time);
    void Resize(int width, int height);

    /// The first active object of that name, else the first inactive one. In "A/B", B may be any descendant of A.
    SceneObject& Find(std::string_view path);
    bool IsShown(std::string_view path);
    /// The first label's on or below the object.
    std::string TextOf(std::string_view path);
    /// A screen point at which the widget takes the pointer; throws when it is hidden or covered.
    Vec2 PointOn(std::string_view path);
    Vec2 PointOn(SceneObject& widget);

    /// Whether the gestures below come from a finger or, as at first, from the mouse.
    void UseTouch(bool touch);
    // Each runs the frames that it takes.
    void MoveTo(Vec2 point);
    void Press(Vec2 point, PointerButton button = PointerButton::Primary);
    void Release(PointerButton button = PointerButton::Primary);
    void Click(Vec2 point, PointerButton button = PointerButton::Primary);
    void Click(std::string_view path);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void Pinch(Vec2 center, float fromSpan, float toSpan, double seconds = 0.3);
    void TurnWheel(float notches);
    void Type(std::string_view text);
    void PressKey(Key key);

    /// Runs one frame and draws it.
    Bitmap Screenshot();

    struct LogLine {
        Log::Level level;
        std::string text;
    };
    const std::vector<LogLine>& log() const;
    bool Logged(std::string_view part) const;
    /// The warnings and errors in the log.
    std::vector<std::string> Problems() const;

    /// The paths of the sounds that were started at an audible volume.
    const std::vector<std::string>& sounds() const;
    const std::vector<Notification>& notifications() const;
    const std::vector<std::string>& openedAddresses() const;
    const std::string& clipboard() const;

private:
    struct State;

    /// Lets a subclass set up the new application as it did the first.
    virtual void OnRestart() {}

    std::unique_ptr<State> state_;
};

}  // namespace Engine
