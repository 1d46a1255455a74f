#include "tests/pilot/player/Crew.h"

#include "clients/adverts/PlaceholderCard.h"
#include "core/cargo/SpecialCargoManager.h"
#include "tests/pilot/driver/Berthing.h"
#include "tests/pilot/driver/Helmsman.h"
#include "tests/pilot/driver/Sight.h"

namespace pilot {

using namespace engine;

namespace {

/// Looking for windows walks the whole screen, which is too slow for every frame.
constexpr int FRAMES_A_LOOK = 30;
constexpr double QUIET_SECONDS = 3;
constexpr double LONGEST_SLIDE_IN = 2;
/// It takes a person a moment to see that a window has stopped moving, or that a trade is over.
constexpr double REACTION_SECONDS = 0.3;

auto Possessions() {
    return std::tuple(Coins(), Crystals(), Ship().ContainerManager().ContainersTotalCount(),
                      Ship().SpecialCargoManager().ContainersTotalCount());
}

}  // namespace

bool Crew::IsTimeUp() const {
    return Time::RealNow() >= _stopAt;
}

bool Crew::MustStop() const {
    return IsTimeUp() || IsSunk();
}

bool Crew::SailTo(const Shape& area, const Condition& isCalledOff) {
    return Helmsman(_driver, area).SailUnless([&] { return MustStop() || isCalledOff(); });
}

void Crew::Call(const Stop& stop, const Condition& isDone) {
    const auto atStart = Possessions();
    // A zone that the ship already lies in starts anew only after a touch of the stick.
    _driver.Stick(Vec2(0));
    if (!Berthing(_driver, *stop.zone).SailUnless([this] { return MustStop(); })) return;
    while (!isDone() && !MustStop()) {
        const auto before = Possessions();
        if (Await([&] { return isDone() || MustStop() || Possessions() != before; }, QUIET_SECONDS)) continue;
        if (before == atStart) throw Failure("nothing happens at {}", stop.name);
        return;
    }
}

bool Crew::Await(const Condition& condition, double limit) {
    const double giveUpAt = Time::Now() + limit;
    while (!condition()) {
        if (IsTimeUp() || Time::Now() >= giveUpAt) return false;
        _driver.Frames();
        if (Time::FrameCount() % FRAMES_A_LOOK == 0) _driver.ClearScreen();
    }
    return true;
}

void Crew::Linger(double seconds) {
    _driver.Release();
    Await([] { return false; }, seconds);
}

void Crew::Press(const SceneObject& element) {
    _driver.WaitUntil([&] { return SightOf(element).pixel.has_value(); }, LONGEST_SLIDE_IN);
    _driver.Wait(REACTION_SECONDS);
    // An interstitial may have come over the window, which has to stay open.
    if (test::IsShown(clients::PlaceholderCard::BUTTON_NAME)) {
        _driver.Tap(clients::PlaceholderCard::BUTTON_NAME);
        _driver.Wait(REACTION_SECONDS);
    }
    _driver.Tap(element);
}

}  // namespace pilot
