/*
 * Runs the game one frame at a time and turns taps, strokes and voyages into touches spread over
 * those frames. Nearly everything passes through Frames, which ticks the engine by a fixed step;
 * Away alone also ticks by a length of its own. The steering finger stays down from one Stick to
 * the next, and _stickOrigin records that until Release clears it. Sail brings the chart up to
 * date, leaves the steering to Helmsman or Berthing, which call back into Stick and Frames, and
 * then lets the ship come to rest.
 */
#include "tests/pilot/driver/Driver.h"

#include "content/Game.h"
#include "core/startup/GameStateController.h"
#include "core/zones/PlayerTrigger.h"
#include "engine/platform/Window.h"
#include "engine/system/Files.h"
#include "engine/system/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "ship/movement/PlayerMoveController.h"
#include "tests/pilot/driver/Berthing.h"
#include "tests/pilot/driver/Best.h"
#include "tests/pilot/driver/Helmsman.h"
#include "tests/pilot/driver/Sight.h"

namespace pilot {

using namespace engine;
using namespace game;

namespace {

// Taps and swipes number their fingers from 1, so a tap can be made while finger 0 still holds the
// stick.
constexpr int STEERING_FINGER = 0, FIRST_FREE_FINGER = 1;
/// One each for coming down, being moved or lifted, and being answered.
constexpr int TOUCH_FRAMES = 3;
constexpr int SWIPE_FRAMES = 12;
constexpr double LONGEST_LOAD = 30, LONGEST_COVER = 30, LONGEST_GLIDE = 3;
constexpr float AT_REST = 2;
/// Once the world has loaded, components set themselves up one after another and the picture fades in.
constexpr int SETTLING_FRAMES = 60;

/// The buttons that get a window out of the way, the least committal first.
constexpr std::string_view WAYS_OUT[] = {"Close", "CloseMapButton", "Later", "Accept", "Allow", "Skip"};

ui::Joystick& Joystick() {
    return *PlayerMoveController::PlayerJoystick();
}

// Tries four places, given as shares of the screen, and returns the first good one in pixels: on a
// screen of 1000 by 500 the first is (500, 150). The predicate must accept null, for places where
// nothing takes touches.
template <class Predicate>
std::optional<Vec2> FindSpot(Predicate isGood) {
    for (const Vec2& share : {Vec2(0.5f, 0.3f), Vec2(0.25f, 0.25f), Vec2(0.75f, 0.4f), Vec2(0.3f, 0.6f)}) {
        if (isGood(ui::HandlerAt(share * Screen::Size()))) return share * Screen::Size();
    }
    return std::nullopt;
}

std::optional<Vec2> SpotOnStick() {
    return FindSpot([](const ui::PointerHandler* handler) { return handler == &Joystick(); });
}

// A place with no handler at all passes too, since the cast of null gives null.
Vec2 SpotOffButtons() {
    const auto spot =
        FindSpot([](const ui::PointerHandler* handler) { return !dynamic_cast<const ui::Button*>(handler); });
    if (!spot) throw Failure("there are buttons wherever a finger could go");
    return *spot;
}

Vec2 PixelOf(const Sighting& sighting, std::string_view name) {
    if (!sighting.pixel) throw Failure("\"{}\" is {}", name, sighting.isVisible ? "covered" : "not on the screen");
    return *sighting.pixel;
}

/// Its own, or the nearest below it that a ship stops in.
Ref<PlayerTrigger> ZoneOf(const SceneObject& object) {
    // The object's own zone is taken as it is; only zones below it have to be present and to
    // depend on the player's input.
    if (PlayerTrigger* own = object.Get<PlayerTrigger>()) return own;
    const auto zones = object.GetAllInChildren<PlayerTrigger>(Search::IncludeInactive);
    const auto* nearest = Best(zones, [&](const auto& zone) {
        // The distance is negated so that the nearest zone gets the highest score.
        return ScoreIf(zone->_playerInputDependent && IsPresent(*zone),
                       -glm::distance(PlaceOf(*zone), Flat(object.Position())));
    });
    return nearest ? *nearest : nullptr;
}

}  // namespace

Driver::Driver(Engine& engine) : _engine(engine) {
    // Listening starts before the boot, so that errors logged while the game loads are counted as
    // well.
    Log::OnMessage().Add(this, [this](const LogLine& line) {
        if (line.kind >= LogKind::Error && !IsRefusedAdvert(line.text)) ++_errorCount;
    });
    content::Boot();
    // The joystick has to exist too, because Joystick() dereferences it without a check.
    const auto isReady = [] {
        return GameStateController::IsGameLoadCompletedFully() && PlayerMoveController::PlayerJoystick();
    };
    if (!WaitUntil(isReady, LONGEST_LOAD)) throw Failure("the world did not load");
    Frames(SETTLING_FRAMES);
}

// Defined here because the header only declares Window, and destroying the unique_ptr needs the
// complete type.
Driver::~Driver() = default;

// The callback runs after each tick, the last one included.
void Driver::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        _engine.Tick(FRAME);
        if (betweenFrames) betweenFrames();
    }
}

void Driver::Wait(double seconds) {
    Frames(int(std::lround(seconds / FRAME)));
}

// The condition is tested before the first frame, so one that already holds costs no time. A limit
// of 30 seconds allows 1800 frames, with a last test after the final one.
bool Driver::WaitUntil(const std::function<bool()>& condition, double limit) {
    for (auto frames = std::lround(limit / FRAME); !condition(); Frames()) {
        if (frames-- <= 0) return false;
    }
    return true;
}

void Driver::Away(double seconds, double clockShift) {
    // The origin is forgotten without lifting the finger, so the next Stick presses anew and a
    // Release before it does nothing.
    _stickOrigin.reset();
    _engine.SetFocus(false);
    // Real time never goes back: what goes back is the wall clock, set back meanwhile.
    if (seconds < 0) std::swap(seconds, clockShift);
    if (clockShift != 0) _engine.SetWallClock(Time::UtcNow() + std::chrono::duration<double>(clockShift));
    // The whole absence is a single tick, for which betweenFrames is not called. Away(-3600)
    // arrives here with 0 seconds, after the wall clock has been set back an hour.
    _engine.Tick(seconds);
    _engine.SetFocus(true);
    Frames();
}

void Driver::Stick(Vec2 direction) {
    // When the game has let go of the stick, it takes a new touch.
    if (!Joystick().IsPressed()) Release();
    // The finger is pressed once and given a frame at its origin before it moves; later calls only
    // move it. If the stick is covered, it comes down wherever there is no button.
    if (!_stickOrigin) {
        const auto onStick = SpotOnStick();
        _stickOrigin = onStick ? *onStick : SpotOffButtons();
        Input::Press(STEERING_FINGER, *_stickOrigin);
        Frames();
    }
    // The radius is scaled to pixels: with radius 100 and scale 1.5, a direction of (0, 0.5) puts
    // the finger 75 pixels above its origin.
    const float fullTravel = Joystick().radius * Joystick().Object().WorldScale().x;
    Input::Move(STEERING_FINGER, *_stickOrigin + direction * fullTravel);
    Frames();
}

void Driver::Release() {
    // Clears the origin and learns in one step whether a finger was down. Without one, no frame
    // passes, so repeated calls cost nothing.
    if (!std::exchange(_stickOrigin, std::nullopt)) return;
    Input::Lift(STEERING_FINGER);
    Frames();
}

void Driver::Tap(std::string_view name) {
    TapAt(PixelOf(SightOf(name), name));
}

void Driver::Tap(const SceneObject& element) {
    TapAt(PixelOf(SightOf(element), element.Name()));
}

void Driver::TapAt(Vec2 pixel) {
    Input::Press(FIRST_FREE_FINGER, pixel);
    Input::Lift(FIRST_FREE_FINGER);
    Frames(TOUCH_FRAMES);
}

void Driver::Drag(Vec2 distance) {
    Swipe({{SpotOffButtons(), distance}});
}

void Driver::Pinch(float pixels) {
    const Vec2 middle = Screen::Size() / 2.f;
    const Vec2 spread(0, pixels / 2);
    // The fingers start far enough apart never to cross. On a screen 1000 high, Pinch(200) moves
    // each from 50 to 150 pixels off the middle, and Pinch(-200) from 150 back to 50.
    const Vec2 grip(0, Screen::Height() / 20 + std::max(-spread.y, 0.f));
    Swipe({{middle + grip, spread}, {middle - grip, -spread}});
}

void Driver::Swipe(const std::vector<std::pair<Vec2, Vec2>>& strokes) {
    Release();
    // Frame 0 presses, frames 1 to 12 move and frame 13 lifts. A stroke of 120 pixels advances 10
    // a frame and ends exactly at its full length.
    for (int frame = 0; frame <= SWIPE_FRAMES + 1; ++frame) {
        // Numbering restarts in each frame, so a stroke keeps the same finger from press to lift.
        for (int finger = FIRST_FREE_FINGER; const auto& [start, stroke] : strokes) {
            if (frame == 0) {
                Input::Press(finger++, start);
            } else if (frame <= SWIPE_FRAMES) {
                Input::Move(finger++, start + stroke * (float(frame) / SWIPE_FRAMES));
            } else {
                Input::Lift(finger++);
            }
        }
        Frames();
    }
    Frames();
}

// Returns at once when the stick can be touched. Otherwise each round closes at most one window
// and waits half a second, as another may lie beneath it.
void Driver::ClearScreen() {
    const double giveUpAt = Time::RealNow() + LONGEST_COVER;
    while (!SpotOnStick()) {
        if (Time::RealNow() > giveUpAt)
            throw Failure("the stick stays covered; the screen says: {}", fmt::join(VisibleTexts(), " | "));
        Release();
        CloseTopWindow();
        Wait(0.5);
    }
}

void Driver::CloseTopWindow() {
    for (const std::string_view name : WAYS_OUT) {
        // A covered button has no pixel and is passed over, so the tap goes to one that can be
        // reached. If none can, nothing is tapped.
        if (const auto pixel = SightOf(name).pixel) return TapAt(*pixel);
    }
}

void Driver::Sail(Vec2 point) {
    _chart.Update();
    // The result is not needed here, because ComeToRest checks for itself whether the ship was
    // sunk.
    Helmsman(*this, point).SailUnless(IsSunk);
    ComeToRest();
}

void Driver::Sail(const SceneObject& object) {
    const Ref<PlayerTrigger> zone = ZoneOf(object);
    if (!zone) return Sail(Flat(object.Position()));
    _chart.Update();
    Berthing(*this, *zone).SailUnless(IsSunk);
    ComeToRest();
}

void Driver::Sail(std::string_view objectName) {
    const SceneObject* object = FindPresent(objectName);
    if (!object) throw Failure("there is no \"{}\" to sail to", objectName);
    Sail(*object);
}

void Driver::ComeToRest() {
    // The stick has to be let go first, or the ship would not slow down. The wait then ends after
    // 3 seconds even if she is still gliding.
    Release();
    if (IsSunk()) throw Failure("the ship was sunk on the way");
    WaitUntil([] { return Ship().MoveController().CurrentSpeed() < AT_REST; }, LONGEST_GLIDE);
}

DrawStats Driver::Shot(const std::filesystem::path& file) {
    // The window takes the screen's size at the first picture and is kept for later ones. Drawing
    // does not advance the game's time.
    if (!_window) _window = std::make_unique<Window>(WindowOptions{.size = Screen::Size(), .isOffscreen = true});
    const DrawStats stats = _window->Graphics().Draw();
    if (!files::Write(std::filesystem::absolute(file), _window->Graphics().Read().ToPng()))
        throw Failure("cannot write {}", file.native());
    return stats;
}

}  // namespace pilot
