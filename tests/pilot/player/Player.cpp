/*
 * Plays one voyage in a loop that clears the screen, asks the planner for an errand, notes it and
 * has the crew carry it out. The loop ends when all clouds are unlocked, when the time is up or,
 * if no time was given, when nothing has been bought for half an hour. Meanwhile a logbook listens
 * to the game's events and log, writes the timeline and gathers the figures that are returned. A
 * failed errand does not end the voyage: its subject is shunned and planning goes on.
 */
#include "tests/pilot/player/Player.h"

#include "core/ports/Port.h"
#include "core/ports/PortSellZone.h"
#include "ship/health/HealthSystem.h"
#include "ship/upgrades/UpgradeSystem.h"
#include "tests/pilot/driver/Sight.h"
#include "tests/pilot/player/Planner.h"
#include "world/clouds/CloudPack.h"

namespace pilot {

using namespace engine;
using namespace game;

namespace {

/// A player who has bought nothing for this long is at a dead end.
constexpr double DEAD_END_SECONDS = 30 * 60;
constexpr std::string_view MILESTONE_TAG = "Analytics:</color> ";

int OpenCloudCount() {
    return int(std::ranges::count_if(AllPlaced<CloudPack>(), [](const auto& cloud) { return cloud->IsUnlocked(); }));
}

/// Notes what happens, and when. The game's own milestones come from its log.
class Logbook : public Trackable {
public:
    explicit Logbook(std::ostream& timeline) : _timeline(timeline) {
        Log::OnMessage().Add(this, &Logbook::OnLogLine);
        Ship().UpgradeSystem().OnUpgradeLevelChanged.Add(this, [this] { NoteFirst(_voyage.firstUpgrade); });
        Ship().HealthSystem().OnDeath.Add(this, [this] { Note("* Sunk"); });
        for (const auto& zone : AllPlaced<PortSellZone>())
            zone->OnContainerBought.Add(this, [this] { NoteFirst(_voyage.firstSale); });
    }

    double SecondsSincePurchase() const { return Elapsed() - _lastPurchase; }

    void Note(std::string_view text) {
        // Cut to whole seconds and split up: 3725 is printed as 1:02:05.
        const int second = int(Elapsed());
        _timeline << fmt::format("{}:{:02}:{:02} {:>8} coins  {}\n", second / 3600, second / 60 % 60, second % 60,
                                 Coins(), text);
    }

    Voyage Close(int errorCount) {
        _voyage.seconds = Elapsed();
        // The wait still running at the end counts too: purchases at 100 and 400 s and an end at
        // 1000 s give 600, not 300.
        _voyage.longestWait = std::max(_voyage.longestWait, SecondsSincePurchase());
        _voyage.clouds = int(AllPlaced<CloudPack>().size());
        _voyage.cloudsOpen = OpenCloudCount();
        _voyage.finished = _voyage.cloudsOpen == _voyage.clouds;
        _voyage.ports = int(AllPlaced<Port>().size());
        _voyage.errors = errorCount;
        return _voyage;
    }

private:
    double Elapsed() const { return Time::RealNow() - _start; }

    void NoteFirst(std::optional<double>& first) const {
        if (!first) first = Elapsed();
    }

    void OnLogLine(const LogLine& line) {
        const std::size_t tag = line.text.find(MILESTONE_TAG);
        if (tag == std::string::npos) return;
        const std::string milestone = line.text.substr(tag + MILESTONE_TAG.size());
        const bool isCloud = milestone.starts_with("Unlocked cloud");
        if (isCloud) NoteFirst(_voyage.firstCloud);
        // Clouds, "Builded" and "Upgraded" count as purchases and restart the wait; other
        // milestones are only noted.
        if (!isCloud && !milestone.starts_with("Builded") && !milestone.starts_with("Upgraded"))
            return Note("* " + milestone);

        // The time of the last purchase is moved on last, because the note and the longest wait
        // both measure from the one before.
        Note(fmt::format("* {} (after {:.0f} s)", milestone, SecondsSincePurchase()));
        _voyage.longestWait = std::max(_voyage.longestWait, SecondsSincePurchase());
        _lastPurchase = Elapsed();
    }

    std::ostream& _timeline;
    Voyage _voyage;
    double _start = Time::RealNow();
    double _lastPurchase = 0;
};

}  // namespace

Voyage Play(Driver& driver, std::optional<double> seconds, std::ostream& timeline) {
    Logbook logbook(timeline);
    Planner planner(driver.SeaChart());
    // Without a limit the crew's stopping time is infinite, so its time is never up and the check
    // for a dead end takes over.
    Crew crew(driver, Time::RealNow() + seconds.value_or(std::numeric_limits<double>::infinity()));
    const auto isAtDeadEnd = [&] { return !seconds && logbook.SecondsSincePurchase() > DEAD_END_SECONDS; };

    while (OpenCloudCount() < std::ssize(AllPlaced<CloudPack>()) && !crew.IsTimeUp() && !isAtDeadEnd()) {
        driver.ClearScreen();
        const Errand errand = planner.Next();
        logbook.Note(errand.purpose);
        try {
            errand.carryOut(crew);
            // The crew's moves can return quietly when the ship sinks, so the sinking is made a
            // failure here. Otherwise the subject would not be shunned, and the planner could
            // choose it again.
            if (errand.subject && IsSunk()) throw Failure("that way is too dangerous");
        } catch (const Failure& failure) {
            logbook.Note(fmt::format("! {}", failure.what()));
            if (errand.subject) planner.Shun(*errand.subject);
        }
        // Steps the game even after an errand that ended at once, so that time moves on before the
        // next plan.
        driver.Frames();
    }
    driver.Release();
    return logbook.Close(driver.ErrorCount());
}

}  // namespace pilot
