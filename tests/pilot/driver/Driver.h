#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "tests/pilot/driver/Chart.h"
#include "tests/pilot/driver/Failure.h"

namespace engine {
class Window;
struct DrawStats;
}  // namespace engine

namespace pilot {

/// A player's hands on the shipped game, on a simulated clock. It acts only through touches and focus.
/// Whatever cannot be done throws a Failure.
class Driver : public engine::Trackable {
public:
    static constexpr double FRAME = 1.0 / 60;

    /// Boots the game in an engine that has no scenes yet, and runs it until the ship can be steered.
    explicit Driver(engine::Engine& engine);
    ~Driver() override;

    /// Error lines logged since the boot, refused adverts aside.
    int ErrorCount() const { return _errorCount; }

    /// Called between any two frames the driver runs, when the game is neither drawing nor thinking.
    std::function<void()> betweenFrames;

    void Frames(int count = 1);
    void Wait(double seconds);
    /// False if the condition has not come true within that time.
    bool WaitUntil(const std::function<bool()>& condition, double limit);
    /// Loses focus, lets the clocks run and regains focus; meanwhile the wall clock may be set by `clockShift` too.
    /// Less than no time away is the wall clock set back.
    void Away(double seconds, double clockShift = 0);

    /// Holds the stick: x is east and y north, and a length of 1 is full speed.
    void Stick(engine::Vec2 direction);
    void Release();
    /// A screen element, by the name of its object or by its text.
    void Tap(std::string_view name);
    void Tap(const engine::SceneObject& element);
    /// In pixels, x to the right and y upward.
    void Drag(engine::Vec2 distance);
    /// Spreads two fingers by that many pixels, or closes them if it is negative.
    void Pinch(float pixels);
    /// Answers or closes whatever keeps a finger from the stick: the consent dialog, an advert, a window.
    void ClearScreen();

    /// Steers round obstacles and through portals, and comes to rest there with the stick released.
    void Sail(engine::Vec2 point);
    /// Into the zone on or below the object; without one, to the object itself.
    void Sail(const engine::SceneObject& object);
    void Sail(std::string_view objectName);
    Chart& SeaChart() { return _chart; }

    /// Draws the frame to a PNG file.
    engine::DrawStats Shot(const std::filesystem::path& file);

private:
    void TapAt(engine::Vec2 pixel);
    /// Moves each finger from where it is put down by its stroke, over a moment, and lifts it.
    void Swipe(const std::vector<std::pair<engine::Vec2, engine::Vec2>>& strokes);
    void CloseTopWindow();
    void ComeToRest();

    engine::Engine& _engine;
    int _errorCount = 0;
    Chart _chart;
    /// Where the steering finger came down.
    std::optional<engine::Vec2> _stickOrigin;
    /// Made for the first picture.
    std::unique_ptr<engine::Window> _window;
};

}  // namespace pilot
