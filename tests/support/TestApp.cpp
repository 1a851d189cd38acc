/*
 * Drives the application frame by frame for a test and records what it does. The shared state owns
 * the simulated machine, the temporary folder and the log, which live through a restart, while the
 * platform and the application are built anew on top of them. Gestures become input events, and
 * frames run until the queue has no backlog. Objects are looked up in the current scene by names
 * split at slashes, and a point on a widget is accepted only if a hit test there leads back to
 * that widget.
 */
#include "support/TestApp.h"

#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/Application.h"
#include "engine/core/Text.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/Widgets.h"
#include "support/ProjectFolder.h"
#include "support/TempFolder.h"
#include "support/TestPlatform.h"

namespace Engine {
namespace {

using Finger = InputQueue::Finger;
using Seconds = std::chrono::duration<double>;

/// Whether the last name is the object's, and the others are those of some of its ancestors, in order.
bool IsAt(const SceneObject& object, std::span<const std::string> names) {
    if (object.name != names.back()) return false;
    std::size_t unmatched = names.size() - 1;
    // Ancestors that match no name are skipped: for "A/B", a B below X matches when A is above X.
    // Names are used up from the right, so their order must hold.
    for (const SceneObject* above = object.parent(); above && unmatched > 0; above = above->parent())
        if (above->name == names[unmatched - 1]) --unmatched;
    return unmatched == 0;
}

bool IsVisible(const SceneObject& object) {
    // A group with zero alpha hides everything below it although the objects stay active, so both
    // conditions are checked.
    for (const SceneObject* above = &object; above; above = above->parent())
        if (const auto* group = above->GetComponent<CanvasGroup>(); group && group->alpha <= 0) return false;
    return object.activeInHierarchy();
}

// Climbs until it meets the ancestor, so an object is within itself, and null is within nothing.
bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    while (object && object != &ancestor) object = object->parent();
    return object != nullptr;
}

}  // namespace

// The platform keeps a reference to `machine`, which is therefore declared first and destroyed
// later.
struct TestApp::State {
    explicit State(Options chosen) : options(std::move(chosen)) {
        Log::Redirect([this](Log::Level level, std::string_view text) { log.push_back({level, std::string(text)}); });
        for (const auto& [path, text] : options.files) folder.Write("content/" + path, text);
        machine.screenSize = {options.width, options.height};
        // A start time that cannot be parsed throws here, before the application exists.
        machine.now = Culture(options.culture, options.timeZone).Parse(options.startTime).value();
    }

    ~State() {
        // Stops while the redirection still stands, so that the last messages reach `log`. The
        // redirection holds `this` and has to go before the members do.
        Stop();
        Log::Redirect({});
    }

    void Start() {
        const std::filesystem::path project = ProjectFolder();
        // `dataFolder` is read anew at each start, which is how a switch of device changes the
        // store.
        platform.emplace(machine, folder.path() / dataFolder, Culture(options.culture, options.timeZone));
        application.emplace(
            *platform, Application::Options{{folder.path() / "content", project / "tests/content", project / "content"},
                                            options.seed});
    }

    void Stop() {
        // The application was built on the platform, so it has to go first.
        application.reset();
        platform.reset();
    }

    void RunFrame() {
        // The clock moves before the frame runs, so the frame already sees the later time. A step
        // of 0.02 s adds 20000 microseconds.
        machine.now += std::chrono::round<std::chrono::microseconds>(Seconds(options.frameSeconds));
        application->RunFrame(options.frameSeconds);
    }

    // Rounds up, so 0.05 s at 0.02 s a frame takes 3 frames. The small allowance keeps a quotient
    // that floating point leaves just above 15 from becoming 16.
    int FramesIn(double seconds) const { return static_cast<int>(std::ceil(seconds / options.frameSeconds - 1e-4)); }

    /// Runs frames until the application has seen the events.
    void Send(std::initializer_list<InputQueue::Event> events) {
        for (const InputQueue::Event& event : events) platform->input.Post(event);
        while (platform->input.HasBacklog()) RunFrame();
    }

    /// Calls `move` with the share of the way, once for each frame of `seconds`.
    void Sweep(double seconds, const std::function<void(float)>& move) const {
        // Even zero seconds give one step. Counting starts at 1, so the last share is exactly 1
        // and the gesture ends on its target: 0.3 s at 0.02 s a frame gives 1/15, 2/15 and so on
        // to 15/15.
        const int frames = std::max(1, FramesIn(seconds));
        for (int frame = 1; frame <= frames; ++frame) move(static_cast<float>(frame) / static_cast<float>(frames));
    }

    Options options;
    TempFolder folder;
    std::string dataFolder = "data";
    std::vector<LogLine> log;
    TestPlatform::Machine machine;
    std::optional<TestPlatform> platform;
    std::optional<Application> application;
    bool touch = false;
    Vec2 pointer{0};
    int scenesWritten = 0;
};

TestApp::TestApp() : TestApp(Options{}) {}
TestApp::TestApp(Options options) : state_(std::make_unique<State>(std::move(options))) { state_->Start(); }
TestApp::~TestApp() = default;

Store& TestApp::store() { return state_->platform->store; }

std::filesystem::path TestApp::dataFolder() const { return state_->folder.path() / state_->dataFolder; }

void TestApp::Restart() {
    state_->Stop();
    state_->Start();
    // Comes after the start, when the new application exists. A virtual call from the base
    // constructor would not reach the subclass, which therefore does its first set-up in its own
    // constructor.
    OnRestart();
}

void TestApp::SwitchToDevice(const std::string& name) {
    state_->dataFolder = "data-" + name;
    Restart();
}

void TestApp::Open(std::string_view scene) {
    const std::string name(scene);
    Scene::Load(name);
    RunFrames();
    // The name is compared only after a frame has run. On a mismatch the message lists every
    // warning and error logged so far, those of earlier scenes included.
    if (Scene::Name() != name)
        throw std::runtime_error(fmt::format("{} did not load: {}", name, fmt::join(Problems(), "\n")));
    RunFrames();
}

void TestApp::OpenObjects(const std::string& yaml) {
    // A new number for each call keeps one scene's file from replacing another's.
    const std::string name = fmt::format("InPlace{}", ++state_->scenesWritten);
    state_->folder.Write("content/scenes/" + name + ".yaml", yaml);
    Open(name);
}

void TestApp::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) state_->RunFrame();
}

void TestApp::Run(double seconds) { RunFrames(state_->FramesIn(seconds)); }

bool TestApp::RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before each frame and once more after the last, so it can succeed
    // with no frame run. The default 10 s at 0.02 s a frame allows 500 frames.
    for (int framesLeft = state_->FramesIn(seconds); !done(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrames();
    }
    return true;
}

bool TestApp::AwaitReply(const std::function<bool()>& done, double seconds) {
    // The wall clock keeps pace with the driven one, so that time-outs on either mean what they say.
    const auto doneAfterWaiting = [&] {
        if (done()) return true;
        std::this_thread::sleep_for(Seconds(state_->options.frameSeconds));
        return false;
    };
    return RunUntil(doneAfterWaiting, seconds);
}

// Runs no frame and leaves the length of a frame alone, so only the date jumps.
void TestApp::AdvanceCalendar(std::chrono::seconds time) { state_->machine.now += time; }

void TestApp::Resize(int width, int height) {
    state_->machine.screenSize = {width, height};
    RunFrames();
}

SceneObject& TestApp::Find(std::string_view path) {
    const std::vector<std::string> names = Split(path, '/');
    const auto matches = [&](SceneObject& object) { return IsAt(object, names) && !object.IsTemplate(); };
    for (const Include include : {Include::ActiveOnly, Include::Inactive})
        if (SceneObject* found = Scene::FindObject(matches, include)) return *found;
    throw std::runtime_error(fmt::format("there is no {} in {}", path, Scene::Name()));
}

bool TestApp::IsShown(std::string_view path) {
    const std::vector<std::string> names = Split(path, '/');
    return Scene::FindObject([&](SceneObject& object) { return IsAt(object, names) && IsVisible(object); });
}

std::string TestApp::TextOf(std::string_view path) {
    const Label* label = Find(path).GetComponentInChildren<Label>();
    if (!label) throw std::runtime_error(fmt::format("{} has no label", path));
    return label->text();
}

Vec2 TestApp::PointOn(std::string_view path) { return PointOn(Find(path)); }

Vec2 TestApp::PointOn(SceneObject& widget) {
    const Rect* rect = widget.GetComponent<Rect>();
    if (!rect) throw std::runtime_error(widget.name + " is no widget");
    if (!IsVisible(widget)) throw std::runtime_error(widget.name + " is hidden");

    const Vec2 corner = rect->WorldCorner(0), screen = state_->machine.screenSize;
    // The two edges that leave corner 0 span the rectangle, so the shares below also fit a rotated
    // or scaled widget.
    const Vec2 up = Vec2(rect->WorldCorner(1)) - corner, across = Vec2(rect->WorldCorner(3)) - corner;
    // The centre comes first, then points to its sides, 25 in all, so a partly covered widget can
    // still be hit. With the corner at (200, 100) and a size of 100 by 40, the first is (250, 120)
    // and the next (230, 120).
    constexpr std::array shares{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : shares)
        for (const float x : shares) {
            const Vec2 point = corner + across * x + up * y;
            // Clamping changes a point that is off the screen, so equality means that it is on it.
            // A hit on a child, such as a button's label, counts for the widget.
            if (point == glm::clamp(point, Vec2(0), screen) && IsWithin(Widgets::HitTest(point), widget)) return point;
        }
    // This last test only chooses the message, by what lies over the centre.
    const SceneObject* cover = Widgets::HitTest(corner + (across + up) / 2.f);
    if (cover && !IsWithin(cover, widget)) throw std::runtime_error(widget.name + " is covered by " + cover->name);
    throw std::runtime_error(widget.name + " is out of the pointer's reach");
}

void TestApp::UseTouch(bool touch) { state_->touch = touch; }

void TestApp::MoveTo(Vec2 point) {
    // Kept because a finger's release has to say where it happens.
    state_->pointer = point;
    if (state_->touch)
        state_->Send({Finger{Finger::Phase::Move, 0, point}});
    else
        state_->Send({InputQueue::MouseMove{point}});
}

void TestApp::Press(Vec2 point, PointerButton button) {
    if (state_->touch) {
        // A finger simply lands, so no move precedes it, and `button` plays no part.
        state_->Send({Finger{Finger::Phase::Down, 0, state_->pointer = point}});
        return;
    }
    // The button event carries no position, so the mouse has to be moved there first.
    MoveTo(point);
    state_->Send({InputQueue::MouseButton{button, true}});
}

void TestApp::Release(PointerButton button) {
    if (state_->touch)
        state_->Send({Finger{Finger::Phase::Up, 0, state_->pointer}});
    else
        state_->Send({InputQueue::MouseButton{button, false}});
}

void TestApp::Click(Vec2 point, PointerButton button) {
    Press(point, button);
    Release(button);
}

void TestApp::Click(std::string_view path) { Click(PointOn(path)); }

void TestApp::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    state_->Sweep(seconds, [&](float share) { MoveTo(Lerp(from, to, share)); });
    Release();
}

// Sends finger events whatever UseTouch chose, and leaves the remembered pointer alone.
void TestApp::Pinch(Vec2 center, float fromSpan, float toSpan, double seconds) {
    const auto place = [&](Finger::Phase phase, float span) {
        // Half the span goes to each side: 100 around (400, 300) puts the fingers at (350, 300)
        // and (450, 300).
        const Vec2 reach(span / 2, 0);
        state_->Send({Finger{phase, 0, center - reach}, Finger{phase, 1, center + reach}});
    };
    place(Finger::Phase::Down, fromSpan);
    state_->Sweep(seconds, [&](float share) { place(Finger::Phase::Move, Lerp(fromSpan, toSpan, share)); });
    place(Finger::Phase::Up, toSpan);
}

void TestApp::TurnWheel(float notches) { state_->Send({InputQueue::WheelTurn{notches}}); }
void TestApp::Type(std::string_view text) { state_->Send({InputQueue::Typed{std::string(text)}}); }
void TestApp::PressKey(Key key) { state_->Send({key}); }

Bitmap TestApp::Screenshot() {
    // Raised for a single frame, as the platform draws only on request. The picture is then moved
    // out, so each call needs a frame of its own to fill it.
    state_->machine.wantsPicture = true;
    RunFrames();
    state_->machine.wantsPicture = false;
    return std::move(state_->machine.picture);
}

const std::vector<TestApp::LogLine>& TestApp::log() const { return state_->log; }

bool TestApp::Logged(std::string_view part) const {
    return std::ranges::any_of(log(), [part](const LogLine& line) { return Contains(line.text, part); });
}

std::vector<std::string> TestApp::Problems() const {
    std::vector<std::string> problems;
    // The log is kept across restarts, so problems from before one still count.
    for (const LogLine& line : log())
        if (line.level != Log::Level::Info) problems.push_back(line.text);
    return problems;
}

const std::vector<std::string>& TestApp::sounds() const { return state_->machine.sounds; }
const std::vector<Notification>& TestApp::notifications() const { return state_->machine.notifications; }
const std::vector<std::string>& TestApp::openedAddresses() const { return state_->machine.openedAddresses; }
const std::string& TestApp::clipboard() const { return state_->machine.clipboard; }

}  // namespace Engine
